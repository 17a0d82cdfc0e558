/*
 * Paints wall and floor features by laying down a base surface and then overwriting or scaling its
 * albedo, height, glow and gloss. The base is a masonry, block-wall or tile material from
 * paint_masonry, or an empty material for the relief and stairs. Two local helpers do the shared
 * work: carveGroove cuts a glowing line along a segment, and lightAround brightens everything near
 * a point. The other overlays come from paint_helpers (drawRod, stampLeaf, mottle, forEachPixel).
 * Base first, overlays after: later writes replace or multiply what earlier ones left.
 */
#include "pictures/paint_features.h"

#include "pictures/noise.h"
#include "pictures/paint_helpers.h"
#include "pictures/paint_masonry.h"
#include "random.h"

#include <cmath>

namespace dm::demo {

namespace {

// A groove cut into the surface along a segment.
void carveGroove(Material& material, double x0, double y0, double x1, double y1, double width,
                 Rgb glow) {
    // Three samples per pixel of length keep neighbouring samples at most a third of a pixel
    // apart; a 3-pixel segment gives 10 steps and 11 samples. The +1 keeps steps at 1 or more, so
    // the division on the next line is safe even for a zero-length segment.
    const int steps = static_cast<int>(distance(x0, y0, x1, y1) * 3) + 1;
    for (int step = 0; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        const double x = mix(x0, x1, t);
        const double y = mix(y0, y1, t);
        // The sample's own pixel and its eight neighbours are tested. Pixels two away have centres
        // more than 1.5 pixels off, so this reaches every covered pixel for widths up to 3.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = static_cast<int>(std::floor(x)) + dx;
                const int py = static_cast<int>(std::floor(y)) + dy;
                if (distance(px + 0.5, py + 0.5, x, y) > width / 2)
                    continue;
                // fmin only ever lowers the height and caps it at 0.3, so samples that overlap do
                // not dig deeper. The albedo factor does compound: a pixel hit by four samples
                // ends at 0.96^4 ≈ 0.85.
                material.height.at(px, py) = std::fmin(material.height.at(px, py), 0.3);
                material.albedo.at(px, py) = material.albedo.at(px, py) * 0.96;
                material.glow.at(px, py) = glow;
            }
        }
    }
}

// The glow of a flame spilling over nearby surfaces, brightest at (cx, cy).
void lightAround(Material& material, double cx, double cy, double reach, Rgb warmth) {
    // Visits every pixel. Where falloff is 0 the albedo is unchanged. Where it is 1 the albedo
    // becomes 1.9 times itself plus 0.15 of `warmth`.
    forEachPixel(material, [&](int x, int y) {
        const double falloff = smoothstep(reach, 0.0, distance(x + 0.5, y + 0.5, cx, cy));
        material.albedo.at(x, y) =
            material.albedo.at(x, y) * (1 + falloff * 0.9) + warmth * (falloff * 0.15);
    });
}

} // namespace

Material paintRunes(Rgb stone, Rgb glow, std::uint32_t seed) {
    MasonryStyle style;
    // minBlock equals maxBlock, so splitInto can only pick 32: each of the two courses holds
    // blocks exactly 32 pixels wide.
    style.courses = 2;
    style.minBlock = 32;
    style.maxBlock = 32;
    style.stone = stone;
    style.mortar = stone * 0.4;
    style.grain = 0.15;
    style.seed = seed;
    Material material = paintMasonry(style);
    // Seeded with seed + 1, so the glyph sequence differs from the one paintMasonry draws from
    // `seed`.
    Random random(seed + 1);
    // Glyphs of three to four strokes between the points of a 3 × 4 grid, six to a slab row.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            // Glyph cells lie 10 pixels apart across and 16 down, and grid points sit 3 pixels
            // apart inside a cell. The last cell (column 5, row 3) reaches x = 54 + 6 = 60 and y =
            // 53 + 9 = 62.
            const double left = 4 + column * 10;
            const double top = 5 + row * 16;
            double px = left + random.between(0, 2) * 3;
            double py = top + random.between(0, 3) * 3;
            const int strokes = random.between(3, 4);
            for (int stroke = 0; stroke < strokes; ++stroke) {
                const double nx = left + random.between(0, 2) * 3;
                const double ny = top + random.between(0, 3) * 3;
                // A stroke that lands on the current point is skipped, but the pen still moves.
                // Each glyph is therefore one connected polyline.
                if (nx != px || ny != py)
                    carveGroove(material, px, py, nx, ny, 1.4, glow);
                px = nx;
                py = ny;
            }
        }
    }
    return material;
}

Material paintPillar(Rgb stone, bool veined, std::uint32_t seed) {
    // The wall behind is painted at 0.45 of the stone colour, so the pillar stands out against it.
    Material material = paintBlockWall(stone * 0.45, 4, seed);
    constexpr double kRadius = 22;
    forEachPixel(material, [&](int x, int y) {
        const double across = (x + 0.5 - 32) / kRadius;
        if (std::fabs(across) >= 1)
            return;
        // A circular cross-section with a 22-pixel radius centred on x = 32. It is 1 at the axis
        // and 0 at x ≈ 10 and 54, and scales both the shading (0.3 … 1) and the height (4 … 18).
        const double round = std::sqrt(1 - across * across);
        // The absolute value of one wave per 5.5 pixels gives a groove every 2.75 pixels. Each
        // groove cuts up to 1.6 from the height.
        const double flute = std::fabs(wave((x + 0.5 - 32) / 5.5));
        const bool joint = y % 32 == 0;
        Rgb colour = stone * (1 + mottle(x, y, 8, seed + 1) * 0.1);
        if (veined) {
            // 1 − |wave| peaks where the wave crosses zero. The phase (2x + 3y)/64 runs the veins
            // diagonally, and the fractal noise bends them. The value is squared twice here and
            // once more in the mix, so the weight is vein^8: 0.9 gives about 0.43 and 0.7 about
            // 0.06.
            double vein = 1 - std::fabs(wave((2 * x + 3 * y) / 64.0 +
                                             fractalNoise(x, y, kPictureSize, 4, 4, seed) * 1.4));
            vein *= vein;
            vein *= vein;
            colour = mix(colour, stone * 0.45, vein * vein);
        }
        material.albedo.at(x, y) = colour * ((0.3 + 0.7 * round) * (joint ? 0.55 : 1.0));
        // Rows 0 and 32 are joints, lowered by 1.5 and darkened to 0.55. Pixels outside the pillar
        // keep the wall's values.
        material.height.at(x, y) = 4 + round * 14 - flute * 1.6 - (joint ? 1.5 : 0);
        material.gloss.at(x, y) = veined ? 0.5 : 0.15;
    });
    return material;
}

Material paintWindow(Rgb stone, std::uint32_t seed) {
    Material material = paintBlockWall(stone, 4, seed);
    constexpr double kLeft = 18;
    constexpr double kRight = 46;
    constexpr double kArchY = 26;
    constexpr double kSill = 54;
    forEachPixel(material, [&](int x, int y) {
        const double cx = x + 0.5;
        const double cy = y + 0.5;
        const double radius = (kRight - kLeft) / 2;
        // Above y = 26 the opening is a half circle of radius 14 around (32, 26). Below it is the
        // strip 18 … 46. The next line also cuts it off under the sill at 54.
        const bool inArch =
            cy < kArchY ? distance(cx, cy, 32, kArchY) < radius : cx > kLeft && cx < kRight;
        if (!inArch || cy > kSill || cy < kArchY - radius)
            return;
        // Distance inward from the arch curve or from the nearer jamb. It drives `reveal` over the
        // first four pixels, giving the stone frame a soft edge into the recess.
        const double fromEdge = cy < kArchY ? radius - distance(cx, cy, 32, kArchY)
                                            : std::fmin(cx - kLeft, kRight - cx);
        // The blend factor runs from about 0.05 at the arch top (y ≈ 12) to exactly 1 at the sill,
        // so the sky lightens towards the bottom.
        const Rgb sky = mix(rgb255(10, 14, 40), rgb255(34, 50, 96), (cy - 10) / 44);
        const bool star = hashUnit(x, y, seed) > 0.97;
        const double reveal = smoothstep(0, 4, fromEdge);
        material.albedo.at(x, y) = mix(stone * 0.35, star ? rgb255(230, 230, 200) : sky, reveal);
        material.height.at(x, y) = -5 * reveal;
        material.glow.at(x, y) = star ? rgb255(120, 120, 100) * reveal : Rgb{};
    });
    // Bars and sill are drawn after the per-pixel pass so they cover the sky. drawRod keeps the
    // higher height, so the bars rise out of the −5 recess to at most 1.
    for (const double bar : {27.0, 37.0})
        drawRod(material, bar, 10, bar, kSill, 2.2, 1, rgb255(50, 50, 54));
    drawRod(material, 16, kSill + 1.5, 48, kSill + 1.5, 3, 2, stone * 1.2);
    return material;
}

Material paintTorchWall(Rgb wall, bool bricks, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    if (bricks) {
        material = paintMasonry(brickBond(wall, wall * 0.5, seed));
    } else {
        material = paintBlockWall(wall, 4, seed);
    }
    // The light is applied before the handle and bracket are drawn, so the iron and wood keep
    // their plain colours.
    lightAround(material, 32, 22, 30, rgb255(255, 160, 60));
    drawRod(material, 32, 48, 32, 26, 4, 5, rgb255(100, 66, 36));
    drawRod(material, 26, 40, 38, 40, 3, 6, rgb255(60, 58, 60));
    drawRod(material, 32, 40, 32, 52, 3, 4, rgb255(60, 58, 60));
    forEachPixel(material, [&](int x, int y) {
        const double dx = (x + 0.5 - 32) / 5;
        const double dy = (y + 0.5 - 20) / 9;
        // The 1.6 − dy factor narrows the shape above its centre and widens it below. At dy = −0.5
        // it is about 0.6 wide; at dy = +0.5 about 0.83 wide. The y > 27 cut (dy ≈ 0.83) flattens
        // the bottom over the handle.
        const double teardrop = dx * dx * (1.6 - dy) + dy * dy;
        if (teardrop >= 1 || y > 27)
            return;
        // heat is 1 at (32, 20) and falls to 0 at the outline, so the glow goes from pale yellow
        // in the core to deep orange at the rim.
        const double heat = 1 - teardrop;
        material.albedo.at(x, y) = rgb255(255, 200, 80);
        material.glow.at(x, y) = mix(rgb255(220, 60, 0), rgb255(255, 250, 190), heat);
        material.height.at(x, y) = 6;
    });
    return material;
}

Material paintCobwebWall(Rgb stone, std::uint32_t seed) {
    Material material = paintBlockWall(stone, 4, seed);
    const Rgb silk = rgb255(220, 220, 214);
    constexpr int kSpokes = 7;
    constexpr double kReach = 40;
    const auto spokeEnd = [](int spoke, double length) {
        // Seven spokes span a quarter turn in steps of 0.25/6 turn. wave(t + 0.25) and wave(t) act
        // as cosine and sine, so all spokes fan out from (0, 0) into the +x, +y quadrant.
        const double turns = 0.25 * spoke / (kSpokes - 1);
        return std::pair{wave(turns + 0.25) * length, wave(turns) * length};
    };
    const auto thread = [&](double x0, double y0, double x1, double y1) {
        // Samples are half a pixel apart, so a pixel is often hit twice. Each hit mixes it another
        // 75% towards silk and raises it another 0.5, so crossings stand out more.
        const int steps = static_cast<int>(distance(x0, y0, x1, y1) * 2) + 1;
        for (int step = 0; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            const int px = static_cast<int>(std::floor(mix(x0, x1, t)));
            const int py = static_cast<int>(std::floor(mix(y0, y1, t)));
            material.albedo.at(px, py) = mix(material.albedo.at(px, py), silk, 0.75);
            material.height.at(px, py) += 0.5;
        }
    };
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const auto [x, y] = spokeEnd(spoke, kReach);
        thread(0, 0, x, y);
    }
    // Rings sit at radii 6, 11.5, 17, 22.5, 28, 33.5 and 39. Each segment ends at 0.92 of the next
    // spoke's point, pulled towards the corner: at radius 39 it ends about 35.9 out.
    for (double radius = 6; radius < kReach; radius += 5.5) {
        for (int spoke = 0; spoke + 1 < kSpokes; ++spoke) {
            const auto [x0, y0] = spokeEnd(spoke, radius);
            const auto [x1, y1] = spokeEnd(spoke + 1, radius);
            thread(x0, y0, x1 * 0.92, y1 * 0.92);
        }
    }
    return material;
}

Material paintIvyWall(Rgb stone, std::uint32_t seed) {
    Material material = paintBlockWall(stone, 4, seed);
    // The number and order of draws fix every vine and leaf. Adding or reordering a draw changes
    // everything drawn after it.
    Random random(seed + 1);
    for (int vine = 0; vine < 5; ++vine) {
        double x = random.between(0.0, 64.0);
        double y = 0;
        double lift = 3;
        // Each step moves 2 … 4 pixels down, so a vine takes 16 … 32 steps. `lift` grows by 0.05 a
        // step, so newer stems and leaves sit higher than older ones; drawRod keeps the maximum
        // height and stampLeaf overwrites.
        while (y < 64) {
            const double nx = x + random.between(-2.0, 2.0);
            const double ny = y + random.between(2.0, 4.0);
            drawRod(material, x, y, nx, ny, 1.4, lift, rgb255(70, 60, 34));
            for (int leaf = 0; leaf < 2; ++leaf) {
                const double leafX = nx + random.between(-3.5, 3.5);
                const double leafY = ny + random.between(-2.0, 2.0);
                const double along = random.between(2.2, 3.4);
                const double across = random.between(1.6, 2.4);
                const double turns = random.unit();
                const Rgb green = mix(rgb255(40, 90, 30), rgb255(90, 130, 40), random.unit());
                stampLeaf(material, leafX, leafY, along, across, turns, lift, green);
            }
            x = nx;
            y = ny;
            lift += 0.05;
        }
    }
    return material;
}

Material paintRelief(Rgb stone, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    static constexpr double kCentres[][2] = {{16, 16}, {48, 16}, {16, 48}, {48, 48},
                                             {32, 32}, {0, 32},  {32, 0},  {0, 0}};
    forEachPixel(material, [&](int x, int y) {
        double lift = 0;
        for (const auto& centre : kCentres) {
            // Each centre is also tried shifted by ±64 in x and y. Rings cut by the edge, such as
            // those around (0, 32), (32, 0) and (0, 0), then continue on the opposite side. That
            // makes 72 distances per pixel.
            for (int wrapY = -1; wrapY <= 1; ++wrapY) {
                for (int wrapX = -1; wrapX <= 1; ++wrapX) {
                    const double ring = std::fabs(
                        distance(x + 0.5, y + 0.5, centre[0] + 64 * wrapX, centre[1] + 64 * wrapY) -
                        11);
                    // Rings have radius 11. Full height 2.5 within 0.8 of the radius, nothing
                    // beyond 2.6. fmax, not a sum, keeps crossing rings from stacking.
                    lift = std::fmax(lift, smoothstep(2.6, 0.8, ring) * 2.5);
                }
            }
        }
        material.albedo.at(x, y) = stone * (1 + mottle(x, y, 8, seed) * 0.12 + lift * 0.04);
        material.height.at(x, y) = lift + mottle(x, y, 32, seed + 1) * 0.3;
    });
    return material;
}

Material paintStairs(Rgb stone, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    constexpr int kStep = 16;
    constexpr int kRiser = 6;
    forEachPixel(material, [&](int x, int y) {
        const int inStep = y % kStep;
        const int step = y / kStep;
        // Each 16-row step has 10 tread rows and then 6 riser rows. riserRow is 0 … 5 on the riser
        // and −1 on the last tread row, which is drawn brighter as the nosing.
        const int riserRow = inStep - (kStep - kRiser);
        const double grain = mottle(x, y, 16, seed) * 0.12;
        // A per-step offset of 0 … 23 staggers the joints, which fall every 24 columns, so they do
        // not line up from one step to the next.
        const int jointOffset = static_cast<int>(hashUnit(step, 0, seed) * 24);
        const bool joint = (x + jointOffset) % 24 == 0;
        if (riserRow >= 0) {
            material.albedo.at(x, y) = stone * ((joint ? 0.3 : 0.55) + grain);
            // Step 0 at the top is highest, at 32, and each step is 8 lower. The riser slopes down
            // 1.3 per row, reaching 32 − 6.5 = 25.5, just above the next tread at 24.
            material.height.at(x, y) = (4 - step) * 8.0 - riserRow * 1.3;
            return;
        }
        const double worn = smoothstep(18, 0, std::fabs(x + 0.5 - 32)) * 0.12;
        const bool nosing = riserRow == -1;
        // Shading runs from 0.85 at the back of the tread to 0.985 on row 9.
        const double depth = 0.85 + 0.15 * inStep / (kStep - kRiser);
        material.albedo.at(x, y) =
            stone * ((nosing ? 1.25 : depth) + grain + worn) * (joint ? 0.7 : 1.0);
        material.height.at(x, y) = (4 - step) * 8.0;
    });
    return material;
}

Material paintDrain(Rgb stone, Rgb metal, std::uint32_t seed) {
    TileStyle slabs;
    slabs.tiles = 2;
    slabs.pattern = TilePattern::Plain;
    slabs.first = stone;
    slabs.second = stone;
    slabs.grout = stone * 0.4;
    slabs.joint = 1.5;
    slabs.gloss = 0;
    slabs.seed = seed;
    Material material = paintTiles(slabs);
    forEachPixel(material, [&](int x, int y) {
        const double d = distance(x + 0.5, y + 0.5, 32, 32);
        if (d > 13)
            return;
        // Beyond radius 13 the slabs are left alone. Between 10.5 and 13 a metal rim rises with
        // `rim`.
        const double rim = smoothstep(13, 11, d);
        if (d > 10.5) {
            material.albedo.at(x, y) = metal;
            material.height.at(x, y) = 2 * rim;
            return;
        }
        // Inside the rim, columns 1 and 2 of every 5 are two-pixel bars at height 1.5. The gaps
        // are near-black holes at −4.
        const bool bar = x % 5 == 1 || x % 5 == 2;
        material.albedo.at(x, y) = bar ? metal : rgb255(12, 12, 14);
        material.height.at(x, y) = bar ? 1.5 : -4;
    });
    return material;
}

} // namespace dm::demo
