/*
 * Paints wood and metal materials: planks, parquet, logs, panelling, a banded door, metal plates,
 * tread plate, grates, a portcullis and pipes. The wood painters share grain for the figure of the
 * wood, insideBox for a pixel's distance from the nearest edge of its board, and paintBoard, which
 * writes one board pixel's albedo and height from those two. Each metal painter fills a base per
 * pixel, then adds raised parts with drawRod and stampDome, drawn last so they lie over the base.
 * paintDoorLeaf builds on paintPlanks and adds iron bands, studs and a ring.
 */
#include "pictures/paint_wood_metal.h"

#include "pictures/noise.h"
#include "pictures/paint_helpers.h"
#include "random.h"

#include <cmath>

namespace dm::demo {

namespace {

// Wood figure at a point given along and across the grain, in [0.75, 1.15].
double grain(double along, double across, std::uint32_t seed) {
    // Low-frequency noise scaled by 2.5 shifts the ring phase, so rings bend and swirl instead of
    // running straight.
    const double flow = stretchedNoise(along, across, kPictureSize, 2, 16, seed) * 2.5;
    // rings repeats every 3.2 units across the grain, offset by flow.
    const double rings = 0.5 + 0.5 * wave(across / 3.2 + flow);
    const double fibre = stretchedNoise(along, across, kPictureSize, 8, 64, seed + 1);
    // With rings at full strength and fibre at 0.5 the figure is exactly 1.0, and fibre moves it
    // by at most ±0.075.
    return 0.78 + 0.22 * smoothstep(0.2, 0.9, rings) + 0.15 * (fibre - 0.5);
}

// How far a point lies inside a box [0, width) × [0, height), in pixels.
double insideBox(double x, double y, double width, double height) {
    // Distances are taken from the pixel centre, so the first pixel column gives 0.5 and points
    // outside the box go negative; e.g. x = 2 in width 8 gives min(2.5, 5.5) = 2.5.
    return std::fmin(std::fmin(x + 0.5, width - x - 0.5), std::fmin(y + 0.5, height - y - 0.5));
}

void paintBoard(Material& material, int x, int y, double along, double across, double fromEdge,
                Rgb wood, std::uint32_t seed) {
    material.albedo.at(x, y) = wood * grain(along, across, seed);
    // Height rises to 1.5 over the first 1.5 px from the edge, bevelling each board, with a little
    // grain-aligned noise on top.
    material.height.at(x, y) = 1.5 * smoothstep(0, 1.5, fromEdge) +
                               0.3 * stretchedNoise(along, across, kPictureSize, 4, 32, seed + 2);
}

} // namespace

Material paintPlanks(const PlankStyle& style) {
    Material material(kPictureSize, kPictureSize);
    Random random(style.seed);
    // boardWidth must be positive; each board gets one joint, a position along its length where
    // one board ends and the next begins.
    const int boards = kPictureSize / style.boardWidth;
    std::vector<int> joints;
    for (int b = 0; b < boards; ++b)
        joints.push_back(random.between(0, kPictureSize - 1));
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const int along = style.vertical ? y : x;
            const int across = style.vertical ? x : y;
            const int board = across / style.boardWidth;
            const int joint = joints[static_cast<std::size_t>(board)];
            // Position along the board measured from its joint, so fromEdge is small on both sides
            // of the joint.
            const int length = wrapIndex(along - joint, kPictureSize);
            const double fromEdge =
                insideBox(length, across % style.boardWidth, kPictureSize, style.boardWidth);
            // hashUnit gives each board a fixed tint between -boardTint and +boardTint.
            const double tint = (hashUnit(board, 0, style.seed) - 0.5) * 2 * style.boardTint;
            const Rgb wood = style.wood * (1 + tint);
            // Adding 7 per board to across and giving each board its own seed keeps neighbouring
            // boards' rings from lining up.
            paintBoard(material, x, y, along, across + board * 7.0, fromEdge, wood,
                       style.seed + static_cast<std::uint32_t>(board));
            // Pixels within 1 px of a board edge or joint are darkened to 40% to draw the gaps.
            if (fromEdge < 1.0)
                material.albedo.at(x, y) = material.albedo.at(x, y) * 0.4;
            const double weathered =
                smoothstep(0.3, 0.7,
                           stretchedNoise(along, across, kPictureSize, 4, 16, style.seed + 5)) *
                style.wear;
            // Weathered patches blend toward a greyed version of the wood, 40% of its colour plus
            // a fixed grey; wear 0 leaves the wood unchanged.
            material.albedo.at(x, y) =
                mix(material.albedo.at(x, y), material.albedo.at(x, y) * 0.4 + rgb255(80, 78, 74),
                    weathered);
        }
    }
    if (style.nails) {
        for (int board = 0; board < boards; ++board) {
            // Two nails per board sit 2.5 px past its joint, at 30% and 70% of the board's width.
            const double at = joints[static_cast<std::size_t>(board)] + 2.5;
            for (const double side : {0.3, 0.7}) {
                const double across = (board + side) * style.boardWidth;
                const double nx = style.vertical ? across : at;
                const double ny = style.vertical ? at : across;
                stampDome(material, nx, ny, 1.0, 0.8, rgb255(60, 56, 52));
            }
        }
    }
    return material;
}

Material paintParquet(Rgb first, Rgb second, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    constexpr int kSquare = 16;
    constexpr int kStrip = 4;
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const int column = x / kSquare;
            const int row = y / kSquare;
            // Alternate 16 px squares swap along and across, turning their four 4 px strips a
            // quarter turn in a checker pattern.
            const bool turned = (column + row) % 2 == 1;
            const int inX = x % kSquare;
            const int inY = y % kSquare;
            const int along = turned ? inY : inX;
            const int across = turned ? inX : inY;
            const int strip = across / kStrip;
            const double fromEdge = insideBox(along, across % kStrip, kSquare, kStrip);
            const Rgb wood = (strip % 2 == 0 ? first : second) *
                             (1 + (hashUnit(x / kStrip, y / kStrip, seed) - 0.5) * 0.2);
            // Offsetting along and across by 16 per column and row keeps squares from repeating
            // the same grain.
            paintBoard(material, x, y, along + column * 16.0, across + row * 16.0, fromEdge, wood,
                       seed);
            // Strip edges within 0.8 px are halved in brightness to draw the joints.
            if (fromEdge < 0.8)
                material.albedo.at(x, y) = material.albedo.at(x, y) * 0.5;
        }
    }
    return material;
}

Material paintLogs(Rgb bark, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    constexpr int kLog = 16;
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const int log = y / kLog;
            // across runs from -0.9375 on a log's first row to 0.9375 on its last, with 0 at the
            // middle.
            const double across = (y % kLog + 0.5) / kLog * 2 - 1;
            // round is a half-circle profile: 0.35 on the first and last row, close to 1 mid-log,
            // which both rounds the height up to 7 and shades the log's edges dark.
            const double round = std::sqrt(std::fmax(0.0, 1 - across * across));
            // Offsetting x by 17 per log keeps the bark furrows from repeating from log to log.
            const double furrows = stretchedNoise(x + log * 17.0, y, kPictureSize, 6, 64, seed);
            const double knots =
                smoothstep(0.8, 0.9, valueNoise(x, y, kPictureSize, 16, seed + log));
            material.albedo.at(x, y) =
                bark * (0.25 + 0.85 * round) * (0.7 + 0.6 * furrows) * (1 - knots * 0.4);
            material.height.at(x, y) = round * 7 + furrows * 1.2;
        }
    }
    return material;
}

Material paintPanelling(Rgb wood, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    constexpr int kPanel = 32;
    constexpr int kFrame = 5;
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const int inX = x % kPanel;
            const int inY = y % kPanel;
            const double inPanel =
                insideBox(inX - kFrame, inY - kFrame, kPanel - 2 * kFrame, kPanel - 2 * kFrame);
            // Vertical frame members run their grain along y; at the corners the vertical members
            // win.
            const bool frameVertical = inX < kFrame || inX >= kPanel - kFrame;
            if (inPanel <= 0) {
                const double along = frameVertical ? y : x;
                const double across = frameVertical ? x : y;
                material.albedo.at(x, y) = wood * 0.85 * grain(along, across, seed);
                // The frame is flat at height 2, while the field below rises from 0.5 to 3 over
                // its first 4 px, so the middle of each field stands above the frame.
                material.height.at(x, y) = 2;
                continue;
            }
            const double bevel = smoothstep(0, 4, inPanel);
            // Swapping x and y runs the field's grain along y, and seed + 1 keeps it from matching
            // the frame's figure.
            material.albedo.at(x, y) = wood * grain(y, x, seed + 1);
            material.height.at(x, y) = 0.5 + bevel * 2.5;
        }
    }
    return material;
}

Material paintDoorLeaf(Rgb wood, Rgb iron, std::uint32_t seed) {
    PlankStyle planks;
    planks.vertical = true;
    planks.boardWidth = 8;
    planks.wood = wood;
    planks.nails = false;
    planks.seed = seed;
    Material material = paintPlanks(planks);
    for (const double band : {12.0, 50.0}) {
        // The bands run from -1 to 65 so their rounded ends fall past the picture edges; studs sit
        // every 8 px from x = 4.
        drawRod(material, -1, band, 65, band, 5, 3, iron);
        for (int x = 4; x < kPictureSize; x += 8)
            stampDome(material, x, band, 1.1, 1.2, iron * 1.3);
    }
    // The ring is 12 short rods, each joining the points at t and t + 1/12 around a circle of
    // radius 4 centred on (52, 33).
    for (int i = 0; i < 12; ++i) {
        const double t = i / 12.0;
        drawRod(material, 52 + wave(t) * 4, 33 + wave(t + 0.25) * 4, 52 + wave(t + 1 / 12.0) * 4,
                33 + wave(t + 1 / 12.0 + 0.25) * 4, 1.6, 3, iron * 1.2);
    }
    return material;
}

Material paintMetalPlate(const MetalStyle& style) {
    Material material(kPictureSize, kPictureSize);
    // Plates are square with side kPictureSize / plates, so plates must be positive.
    const int plate = kPictureSize / style.plates;
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const double fromEdge = insideBox(x % plate, y % plate, plate, plate);
            const double brushed = stretchedNoise(x, y, kPictureSize, 64, 4, style.seed) - 0.5;
            // Rust appears as the sum passes from 0.45 to 0.65, with 0.1 more within 4 px of a
            // seam; e.g. style.rust 0.5 adds 0.25, and noise 0.5 adds 0.3, giving 0.55, halfway
            // rusted.
            const double rust =
                smoothstep(0.45, 0.65,
                           fractalNoise(x, y, kPictureSize, 4, 4, style.seed + 1) * 0.6 +
                               style.rust * 0.5 + (fromEdge < 4 ? 0.1 : 0));
            const double flake = mottle(x, y, 32, style.seed + 2);
            const Rgb steel =
                style.metal * (1 + brushed * 0.15 + mottle(x, y, 4, style.seed + 3) * 0.08);
            const Rgb corroded = mix(rgb255(140, 60, 20), rgb255(90, 40, 20), 0.5 + flake * 0.5);
            material.albedo.at(x, y) = mix(steel, corroded, rust);
            // Seams within 1 px of a plate edge drop to height 0 and are darkened below, while
            // rusted areas gain flaky relief.
            material.height.at(x, y) = (fromEdge < 1 ? 0 : 1.5) + rust * flake * 0.6;
            // Gloss is 0.5 on bare metal and falls to 0 where fully rusted.
            material.gloss.at(x, y) = 0.5 * (1 - rust);
            if (fromEdge < 1)
                material.albedo.at(x, y) = material.albedo.at(x, y) * 0.5;
        }
    }
    if (style.rivets) {
        for (int y = 0; y < kPictureSize; y += plate) {
            // Rivets sit 3.5 px inside the top and bottom edges of every plate, every 6 px from 3;
            // a 32 px plate gets five per edge.
            for (int along = 3; along < plate; along += 6) {
                for (int x = 0; x < kPictureSize; x += plate) {
                    stampDome(material, x + along + 0.5, y + 3.5, 1.2, 1.0, style.metal * 1.1);
                    stampDome(material, x + along + 0.5, y + plate - 3.5, 1.2, 1.0,
                              style.metal * 1.1);
                }
            }
        }
    }
    return material;
}

Material paintTreadPlate(Rgb metal, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    for (int y = 0; y < kPictureSize; ++y)
        for (int x = 0; x < kPictureSize; ++x) {
            material.albedo.at(x, y) = metal * (1 + mottle(x, y, 8, seed) * 0.12);
            material.gloss.at(x, y) = 0.4;
        }
    constexpr int kStep = 8;
    for (int row = 0; row < kPictureSize / kStep; ++row) {
        for (int column = 0; column < kPictureSize / kStep; ++column) {
            const double cx = column * kStep + 4;
            const double cy = row * kStep + 4;
            // Rods lean in opposite directions on neighbouring cells, each joining (cx ∓ 1.6, cy -
            // 1.6) to (cx ± 1.6, cy + 1.6).
            const double lean = (row + column) % 2 == 0 ? 1.6 : -1.6;
            drawRod(material, cx - lean, cy - 1.6, cx + lean, cy + 1.6, 2, 1.2, metal * 1.05);
        }
    }
    return material;
}

Material paintGrate(Rgb metal, int spacing, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    for (int y = 0; y < kPictureSize; ++y)
        for (int x = 0; x < kPictureSize; ++x) {
            material.albedo.at(x, y) = rgb255(22, 20, 20) * (1 + mottle(x, y, 8, seed) * 0.4);
            // The background sits at -3, deep below the bars.
            material.height.at(x, y) = -3;
        }
    // spacing must be positive; bars start half a spacing in, and the loop runs one spacing past
    // the picture, while rods reach from -2 to 66, so bars cover both edges.
    for (int at = spacing / 2; at < kPictureSize + spacing; at += spacing) {
        drawRod(material, -2, at, 66, at, 3, 2.5, metal);
        // Vertical bars are drawn second and given height 3 against 2.5 for horizontal ones.
        drawRod(material, at, -2, at, 66, 3, 3, metal * 1.05);
    }
    return material;
}

Material paintPortcullis(Rgb metal, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    for (int y = 0; y < kPictureSize; ++y)
        for (int x = 0; x < kPictureSize; ++x) {
            material.albedo.at(x, y) = rgb255(30, 26, 24) * (1 + mottle(x, y, 8, seed) * 0.3);
            material.height.at(x, y) = -4;
        }
    // Horizontal bars every 16 px from y = 8 are slightly darker and lower than the vertical bars.
    for (int y = 8; y < kPictureSize; y += 16)
        drawRod(material, -2, y, 66, y, 4, 3, metal * 0.9);
    // Vertical bars every 11 px from x = 5 are drawn last at height 4, over the horizontal bars.
    for (int x = 5; x < kPictureSize + 5; x += 11)
        drawRod(material, x, -2, x, 66, 3.5, 4, metal);
    return material;
}

Material paintPipes(Rgb metal, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    constexpr int kPipe = 16;
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const double across = (x % kPipe + 0.5) / kPipe * 2 - 1;
            // The 1.1 factor flattens the profile toward each pipe's side: a pixel at across
            // ±0.9375 gets round of about 0.18 instead of 0.35.
            const double round = std::sqrt(std::fmax(0.0, 1 - across * across * 1.1));
            // The first 3 rows of every 32 are flanges, brighter and raised to 7 instead of 6.
            const bool flange = y % 32 < 3;
            const double tarnish = fractalNoise(x, y, kPictureSize, 4, 3, seed);
            // Where tarnish noise climbs from 0.6 to 0.8, the metal turns up to 70% toward a green
            // patina.
            const Rgb colour = mix(metal, rgb255(80, 120, 96), smoothstep(0.6, 0.8, tarnish) * 0.7);
            material.albedo.at(x, y) = colour * (flange ? 1.1 : 1.0);
            material.height.at(x, y) = round * (flange ? 7 : 6);
            material.gloss.at(x, y) = 0.5;
        }
    }
    return material;
}

} // namespace dm::demo
