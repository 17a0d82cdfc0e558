/*
 * Paints each door as a Material through a recipe lambda. Most recipes crop the left 32 columns of
 * a full-size texture painting, then layer a frame, iron bands, studs or handles over it. Later
 * steps overwrite earlier ones, so the frame is usually added after bars that reach into it, and
 * its opening is drawn over them. doorRecipes returns the recipes in file order, and paintDoors
 * hands them to paintRecipes together with the palette.
 */
#include "pictures/doors.h"

#include "pictures/noise.h"
#include "pictures/paint_features.h"
#include "pictures/paint_hangings.h"
#include "pictures/paint_helpers.h"
#include "pictures/paint_masonry.h"
#include "pictures/paint_nature.h"
#include "pictures/paint_wood_metal.h"
#include "random.h"

#include <cmath>

namespace dm::demo {

namespace {

const Rgb kIron = rgb255(64, 64, 70);
const Rgb kFrameStone = rgb255(120, 116, 108);
constexpr double kArchRadius = 14;

// The left half of a 64 × 64 painting.
Material cropToDoor(const Material& full) {
    Material door(kDoorWidth, kDoorHeight);
    forEachPixel(door, [&](int x, int y) {
        door.albedo.at(x, y) = full.albedo.at(x, y);
        door.height.at(x, y) = full.height.at(x, y);
        door.glow.at(x, y) = full.glow.at(x, y);
        door.gloss.at(x, y) = full.gloss.at(x, y);
    });
    return door;
}

// Distance of a pixel into the door opening; negative outside it. An arched opening is round
// at the top.
double intoOpening(int x, int y, int frame, bool arched) {
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    const double side = std::fmin(cx - frame, kDoorWidth - frame - cx);
    const double top = cy - frame;
    if (!arched)
        return std::fmin(side, top);
    // Above archCentreY the opening is bounded by a circle of radius kArchRadius centred on the
    // door's middle column. Below it, only the side distance counts.
    const double archCentreY = frame + kArchRadius;
    if (cy >= archCentreY)
        return side;
    const double dx = cx - kDoorWidth / 2.0;
    const double dy = cy - archCentreY;
    return kArchRadius - std::sqrt(dx * dx + dy * dy) - (kDoorWidth / 2.0 - frame - kArchRadius);
}

// Surrounds the opening with a stone or timber frame of `frame` pixels.
void addFrame(Material& door, Rgb colour, int frame, bool arched, std::uint32_t seed) {
    forEachPixel(door, [&](int x, int y) {
        const double inside = intoOpening(x, y, frame, arched);
        if (inside >= 0)
            return;
        door.albedo.at(x, y) = colour * (1 + mottle(x, y, 16, seed) * 0.15);
        // The frame's height starts at 4 and is raised by up to 1.5 by a smoothstep over `inside`
        // running from 0 to −2. The raised edge therefore lies within two pixels of the opening.
        door.height.at(x, y) = 4 + smoothstep(0, -2, inside) * 1.5;
        // Clearing glow and gloss keeps the frame from inheriting any shine or light from the
        // painting beneath it.
        door.glow.at(x, y) = {};
        door.gloss.at(x, y) = 0;
    });
}

// Each row gets an iron rod spanning the opening, plus studs every 6 pixels. With frame 3, the
// studs fall at x = 5.5, 11.5, 17.5 and 23.5.
void addBands(Material& door, std::initializer_list<double> rows, int frame) {
    for (const double row : rows) {
        drawRod(door, frame, row, kDoorWidth - frame, row, 4, 3, kIron);
        for (double x = frame + 2.5; x < kDoorWidth - frame; x += 6)
            stampDome(door, x, row, 1, 1, kIron * 1.4);
    }
}

// Approximates a ring of radius 3 around (x, y) with 12 short rods. wave(t) and wave(t + 0.25) act
// as the sine and cosine of the angle, measured in turns.
void addRingHandle(Material& door, double x, double y) {
    for (int i = 0; i < 12; ++i) {
        const double t = i / 12.0;
        const double next = t + 1 / 12.0;
        drawRod(door, x + wave(t) * 3, y + wave(t + 0.25) * 3, x + wave(next) * 3,
                y + wave(next + 0.25) * 3, 1.4, 4, kIron * 1.3);
    }
}

Material plankDoor(Rgb wood, bool vertical, int boardWidth, std::uint32_t seed) {
    PlankStyle planks;
    planks.vertical = vertical;
    planks.boardWidth = boardWidth;
    planks.wood = wood;
    // Nails are turned off for every plank door.
    planks.nails = false;
    planks.seed = seed;
    return cropToDoor(paintPlanks(planks));
}

Material ironDoor(Rgb metal, std::uint32_t seed) {
    MetalStyle style;
    style.metal = metal;
    style.plates = 2;
    style.seed = seed;
    return cropToDoor(paintMetalPlate(style));
}

// A dark passage seen through the opening.
Material darkPassage(std::uint32_t seed) {
    Material door(kDoorWidth, kDoorHeight);
    forEachPixel(door, [&](int x, int y) {
        // Brightness rises from half at the top of the passage to full by row 40. The height of −4
        // sits below a frame painted by addFrame, whose height is at least 4.
        const double depth = smoothstep(0, 40, y) * 0.5 + 0.5;
        door.albedo.at(x, y) = rgb255(34, 30, 28) * depth * (1 + mottle(x, y, 8, seed) * 0.3);
        door.height.at(x, y) = -4;
    });
    return door;
}

// Adds two raised panels, starting at rows 10 and 36 and each 20 rows tall, inset 3 pixels inside
// the frame. With frame 3, they cover columns 6–25. Height is added to what is already there, so
// the grain stays visible. Pixels less than one unit inside a panel become `gilt`, which gives
// each panel a gilded edge.
void addPanels(Material& door, int frame, Rgb gilt) {
    for (const double top : {10.0, 36.0}) {
        forEachPixel(door, [&](int x, int y) {
            const double inX = std::fmin(x + 0.5 - frame - 3, kDoorWidth - frame - 3 - x - 0.5);
            const double inY = std::fmin(y + 0.5 - top, top + 20 - y - 0.5);
            const double inside = std::fmin(inX, inY);
            if (inside < 0)
                return;
            door.height.at(x, y) += smoothstep(0, 3, inside) * 2;
            if (inside < 1)
                door.albedo.at(x, y) = gilt;
        });
    }
}

} // namespace

// Sixteen recipes, each with its own seed from 601 to 616. A recipe uses that seed both for its
// base painting and for the mottle on its frame.
std::vector<PictureRecipe> doorRecipes() {
    std::vector<PictureRecipe> recipes;
    // `recipes` is captured by reference. Each paint lambda is stored in the PictureRecipe to be
    // run later.
    const auto add = [&](std::string name, auto paint) {
        recipes.push_back({std::move(name), paint});
    };
    add("banded plank door", [] {
        Material door = plankDoor(rgb255(150, 100, 56), true, 8, 601);
        addFrame(door, kFrameStone, 3, false, 601);
        addBands(door, {14, 50}, 3);
        addRingHandle(door, 23, 32);
        return door;
    });
    add("studded dark door", [] {
        Material door = plankDoor(rgb255(84, 54, 32), true, 7, 602);
        addFrame(door, rgb255(70, 52, 36), 3, false, 602);
        // A grid of 7 rows (y = 8…56) by 4 columns (x = 7…25), giving 28 studs.
        for (int y = 8; y < 62; y += 8)
            for (int x = 7; x < 28; x += 6)
                stampDome(door, x + 0.5, y + 0.5, 1.2, 1.2, kIron * 1.3);
        addRingHandle(door, 24, 34);
        return door;
    });
    add("riveted iron door", [] {
        Material door = ironDoor(rgb255(110, 114, 122), 603);
        addFrame(door, rgb255(80, 78, 76), 3, false, 603);
        drawRod(door, 22, 28, 22, 38, 2.5, 4, kIron);
        return door;
    });
    add("double door", [] {
        Material door = plankDoor(rgb255(140, 90, 50), true, 8, 604);
        addFrame(door, kFrameStone, 3, false, 604);
        // A dark seam at x = 16 splits the door into two leaves. Each leaf gets its own handle, at
        // x = 12 and x = 20.
        drawRod(door, 16, 3, 16, 64, 1.5, 0.5, rgb255(30, 20, 14));
        addBands(door, {16, 48}, 3);
        addRingHandle(door, 12, 34);
        addRingHandle(door, 20, 34);
        return door;
    });
    add("arched door", [] {
        Material door = plankDoor(rgb255(130, 84, 46), true, 8, 605);
        addFrame(door, kFrameStone, 3, true, 605);
        addBands(door, {24, 52}, 3);
        addRingHandle(door, 22, 38);
        return door;
    });
    add("portcullis", [] {
        Material door = darkPassage(606);
        // The horizontal bars sit at y = 8, 22, 36 and 50, and the vertical bars at x = 6, 13, 20
        // and 27. They are drawn before the frame, so the frame covers their ends.
        for (double y = 8; y < 64; y += 14)
            drawRod(door, 3, y, 29, y, 3, 3, kIron * 0.9);
        for (double x = 6; x < 30; x += 7)
            drawRod(door, x, 3, x, 62, 3, 4, kIron * 1.1);
        addFrame(door, kFrameStone, 3, false, 606);
        return door;
    });
    add("cell door", [] {
        Material door = ironDoor(rgb255(96, 96, 100), 607);
        forEachPixel(door, [&](int x, int y) {
            // Cuts a 14 × 12 pixel hatch at x 9–22 and y 12–23, sunk to −3. Two bars at x = 13 and
            // x = 18 are then drawn across it.
            if (x >= 9 && x < 23 && y >= 12 && y < 24) {
                door.albedo.at(x, y) = rgb255(20, 18, 18);
                door.height.at(x, y) = -3;
            }
        });
        for (const double x : {13.0, 18.0})
            drawRod(door, x, 12, x, 24, 2, 2, kIron);
        addFrame(door, rgb255(90, 88, 84), 3, false, 607);
        return door;
    });
    add("hidden stone door", [] {
        MasonryStyle wall;
        wall.stone = rgb255(124, 120, 114);
        wall.mortar = wall.stone * 0.45;
        wall.seed = 608;
        Material door = cropToDoor(paintMasonry(wall));
        // This door gets no frame. A faint seam, made by darkening columns 4 and 27 below row 5
        // and row 5 between them, is the only thing marking the door in the masonry.
        forEachPixel(door, [&](int x, int y) {
            if ((x == 4 || x == 27) && y > 5)
                door.albedo.at(x, y) = door.albedo.at(x, y) * 0.8;
            if (y == 5 && x >= 4 && x <= 27)
                door.albedo.at(x, y) = door.albedo.at(x, y) * 0.8;
        });
        return door;
    });
    add("carved panel door", [] {
        Material door = plankDoor(rgb255(110, 66, 36), true, 32, 609);
        addPanels(door, 3, rgb255(200, 160, 60));
        addFrame(door, rgb255(90, 58, 34), 3, false, 609);
        stampDome(door, 24, 33, 1.6, 2, rgb255(220, 180, 70));
        return door;
    });
    add("red painted door", [] {
        Material door = plankDoor(rgb255(150, 40, 34), true, 8, 610);
        addFrame(door, rgb255(200, 190, 170), 3, true, 610);
        addBands(door, {26, 50}, 3);
        addRingHandle(door, 23, 38);
        return door;
    });
    add("curtain", [] {
        Material door = cropToDoor(paintTapestry(rgb255(110, 30, 60), rgb255(200, 160, 70), 611));
        // Replaces the tapestry's height with folds that repeat every 8 pixels and are 3 units
        // high.
        forEachPixel(door, [&](int x, int y) { door.height.at(x, y) = wave(x / 8.0) * 3; });
        addFrame(door, rgb255(100, 70, 40), 2, false, 611);
        // Drawn after the frame, so the curtain rod lies across the top of the frame.
        drawRod(door, 0, 3, 32, 3, 3, 6, rgb255(180, 140, 60));
        return door;
    });
    add("open doorway", [] {
        Material door = darkPassage(612);
        addFrame(door, kFrameStone, 3, true, 612);
        return door;
    });
    add("iron gate", [] {
        // Ground seen through the gate. It has five vertical bars at x = 5 to 25.
        Material door = cropToDoor(paintSoil(rgb255(70, 80, 60), 0.2, 0, 613));
        for (double x = 5; x < 30; x += 5)
            drawRod(door, x, 3, x, 64, 2, 5, kIron);
        for (const double y : {10.0, 56.0})
            drawRod(door, 3, y, 29, y, 3, 6, kIron);
        addFrame(door, rgb255(100, 96, 90), 2, false, 613);
        return door;
    });
    add("rune sealed door", [] {
        Material door = cropToDoor(paintRunes(rgb255(80, 84, 96), rgb255(80, 200, 255), 614));
        addFrame(door, rgb255(60, 60, 70), 3, true, 614);
        return door;
    });
    add("bronze door", [] {
        Material door = ironDoor(rgb255(176, 128, 64), 615);
        addPanels(door, 3, rgb255(120, 80, 40));
        addFrame(door, kFrameStone, 3, true, 615);
        addRingHandle(door, 16, 34);
        return door;
    });
    add("broken door", [] {
        Material door = plankDoor(rgb255(120, 90, 60), true, 8, 616);
        // Two boards smashed through, with splintered ends.
        forEachPixel(door, [&](int x, int y) {
            if (x < 8 || x >= 20)
                return;
            // Each column from 8 to 19 hashes its own offsets. The hole's top edge is 22 plus
            // 7·hashUnit and its bottom edge is 46 minus 7·hashUnit, so both edges are jagged.
            const double splinterTop = 22 + hashUnit(x, 0, 616) * 7;
            const double splinterBottom = 46 - hashUnit(x, 1, 616) * 7;
            if (y > splinterTop && y < splinterBottom) {
                door.albedo.at(x, y) = rgb255(22, 20, 18);
                door.height.at(x, y) = -4;
            }
        });
        addFrame(door, kFrameStone, 3, false, 616);
        // A single band at row 12, above the hole.
        addBands(door, {12}, 3);
        return door;
    });
    return recipes;
}

std::vector<std::vector<std::uint8_t>> paintDoors(const PaletteMatcher& palette) {
    return paintRecipes(doorRecipes(), palette);
}

} // namespace dm::demo
