/*
 * Builds stone and tile surfaces. paintMasonry gets its layout from layCourses, which uses
 * splitInto for course heights and block widths. It then uses locate to find each pixel's block
 * and the pixel's distance from the block edge, which decides mortar or stone. Cracks are carved
 * per course and moss is grown last. One Random drives both layout and cracks, so changing the
 * number of draws in layCourses moves every crack. Cobbles (cell noise), tiles, mosaic and marble
 * are separate single passes; paintBlockWall and brickBond are MasonryStyle presets.
 */
#include "pictures/paint_masonry.h"

#include "pictures/noise.h"
#include "pictures/paint_helpers.h"
#include "random.h"

#include <cmath>
#include <vector>

namespace dm::demo {

namespace {

// One horizontal row of blocks: its first row, its height in rows, a horizontal offset applied
// before looking up a block, and block widths that add up to the picture width.
struct Course {
    int top = 0;
    int height = 0;
    int shift = 0;
    std::vector<int> widths;
};

std::vector<int> splitInto(Random& random, int total, int smallest, int largest) {
    std::vector<int> parts;
    int left = total;
    while (left > 0) {
        int part = random.between(smallest, largest);
        // If the remainder after this part would be below `smallest`, this part takes all of it,
        // so the last part can exceed `largest`. For total 64, smallest 12 and largest 21: 20,
        // then 18 (26 left); a draw of 17 would leave 9, so the last part becomes 26.
        if (left - part < smallest)
            part = left;
        parts.push_back(part);
        left -= part;
    }
    return parts;
}

std::vector<Course> layCourses(const MasonryStyle& style, Random& random) {
    std::vector<int> heights;
    // Irregular heights vary from four below to five above the even course height.
    if (style.irregularCourses)
        heights = splitInto(random, kPictureSize, kPictureSize / style.courses - 4,
                            kPictureSize / style.courses + 5);
    else
        heights.assign(static_cast<std::size_t>(style.courses), kPictureSize / style.courses);

    std::vector<Course> courses;
    int top = 0;
    for (std::size_t row = 0; row < heights.size(); ++row) {
        Course course;
        course.top = top;
        course.height = heights[row];
        if (style.halfBond) {
            // Half bond: every block is minBlock wide, and odd courses are offset by half a block.
            course.widths.assign(static_cast<std::size_t>(kPictureSize / style.minBlock),
                                 style.minBlock);
            course.shift = row % 2 == 1 ? style.minBlock / 2 : 0;
        } else {
            course.widths = splitInto(random, kPictureSize, style.minBlock, style.maxBlock);
            // Otherwise a random offset of 0 … 63 keeps the vertical joints of neighbouring
            // courses from lining up.
            course.shift = random.between(0, kPictureSize - 1);
        }
        courses.push_back(course);
        top += course.height;
    }
    return courses;
}

// Which block of the course a column falls in, and how far in from the block's edge it lies.
struct BlockSpot {
    int index = 0;
    double fromEdge = 0;
};

BlockSpot locate(const Course& course, int x, int y) {
    const int along = wrapIndex(x + course.shift, kPictureSize);
    const int down = y - course.top;
    int start = 0;
    for (std::size_t i = 0; i < course.widths.size(); ++i) {
        const int width = course.widths[i];
        if (along < start + width) {
            const double inX = along - start + 0.5;
            const double inY = down + 0.5;
            // fromEdge is measured from the pixel centre to the nearest of the four block edges.
            // The first column of a block gives 0.5.
            return {static_cast<int>(i),
                    std::fmin(std::fmin(inX, width - inX), std::fmin(inY, course.height - inY))};
        }
        start += width;
    }
    // A column past the sum of the widths gets index 0 and distance 0, which the caller paints as
    // mortar.
    return {};
}

} // namespace

Material paintMasonry(const MasonryStyle& style) {
    Random random(style.seed);
    const std::vector<Course> courses = layCourses(style, random);
    Material material(kPictureSize, kPictureSize);
    for (std::size_t row = 0; row < courses.size(); ++row) {
        const Course& course = courses[row];
        for (int y = course.top; y < course.top + course.height; ++y) {
            for (int x = 0; x < kPictureSize; ++x) {
                const BlockSpot spot = locate(course, x, y);
                // Noise of ±chipping on the edge distance makes the block outlines ragged.
                const double chip = mottle(x, y, 16, style.seed + 11) * style.chipping;
                // Each block gives up joint / 2 at its edge, so two neighbours together leave a
                // joint `joint` wide.
                const double inside = spot.fromEdge + chip - style.joint / 2;
                const double grain = mottle(x, y, 8, style.seed + 12) * style.grain +
                                     mottle(x, y, 32, style.seed + 13) * style.grain * 0.5;
                if (inside <= 0) {
                    material.albedo.at(x, y) = style.mortar * (1 + grain * 0.5);
                    material.height.at(x, y) = grain * 0.3;
                    continue;
                }
                // Hashed from the course and the block index, so the whole block gets one shade.
                // `warmth` shifts red and blue in opposite directions.
                const double blockShade =
                    (hashUnit(static_cast<int>(row), spot.index, style.seed) - 0.5) * 2 *
                    style.blockTint;
                const double warmth =
                    (hashUnit(static_cast<int>(row), spot.index, style.seed + 3) - 0.5) *
                    style.blockTint * 0.5;
                const Rgb tinted{style.stone.r * (1 + blockShade + warmth),
                                 style.stone.g * (1 + blockShade),
                                 style.stone.b * (1 + blockShade - warmth)};
                material.albedo.at(x, y) = tinted * (1 + grain);
                // Height ramps up over the first `bevel` pixels inside the block, so the edges
                // look bevelled.
                material.height.at(x, y) = 2.5 * smoothstep(0, style.bevel, inside) + grain * 0.8;
            }
        }
        // Each block of the course gets one chance at a crack. The crack starts at a random x
        // anywhere on the row, one pixel below the course top, and runs 6 … height + 6 steps.
        for (std::size_t block = 0; block < course.widths.size(); ++block) {
            if (!random.chance(style.crackChance))
                continue;
            const double startX = random.between(0.0, kPictureSize * 1.0);
            carveCrack(material, random, startX, course.top + 1.0,
                       random.between(6, course.height + 6));
        }
    }
    // Grown after the cracks, so it sees their lowered heights as hollows.
    growMoss(material, style.moss, style.mossColour, style.seed + 20);
    return material;
}

// Every other MasonryStyle field keeps its default.
Material paintBlockWall(Rgb stone, int courses, std::uint32_t seed) {
    MasonryStyle style;
    style.courses = courses;
    style.stone = stone;
    style.mortar = stone * 0.45;
    style.seed = seed;
    return paintMasonry(style);
}

Material paintCobbles(const CobbleStyle& style) {
    Material material(kPictureSize, kPictureSize);
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const CellSample cell =
                cellNoise(x + 0.5, y + 0.5, kPictureSize, style.cells, style.jitter, style.seed);
            const double grain = mottle(x, y, 16, style.seed + 1) * style.grain;
            // The ±0.6 noise term makes the joints between cobbles wobble.
            const double inside =
                cell.border - style.joint / 2 + mottle(x, y, 32, style.seed + 2) * 0.6;
            if (inside <= 0) {
                material.albedo.at(x, y) = style.joints * (1 + grain);
                material.height.at(x, y) = grain;
                continue;
            }
            // The lowest three decimal digits of the cell id set the brightness, and the next
            // three shift red against blue.
            const double tint =
                (static_cast<double>(cell.id % 1000) / 1000 - 0.5) * 2 * style.stoneTint;
            const double hue =
                (static_cast<double>((cell.id / 1000) % 1000) / 1000 - 0.5) * style.stoneTint;
            const Rgb colour{style.stone.r * (1 + tint + hue), style.stone.g * (1 + tint),
                             style.stone.b * (1 + tint - hue)};
            material.albedo.at(x, y) = colour * (1 + grain);
            // The height climbs over dome × 2.5 pixels inside the joint. The square root makes it
            // rise steeply at the edge and flatten on top.
            material.height.at(x, y) =
                style.dome * std::sqrt(smoothstep(0, style.dome * 2.5, inside)) + grain * 0.6;
        }
    }
    growMoss(material, style.moss, style.mossColour, style.seed + 20);
    return material;
}

Material paintTiles(const TileStyle& style) {
    Material material(kPictureSize, kPictureSize);
    const int size = kPictureSize / style.tiles;
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            int column = x / size;
            int row = y / size;
            double inX = x % size + 0.5;
            double inY = y % size + 0.5;
            double extent = size;
            if (style.pattern == TilePattern::Diamond) {
                // The same grid turned by 45 degrees: diagonal coordinates with the same period.
                const int u = wrapIndex(x + y, kPictureSize);
                const int v = wrapIndex(x - y, kPictureSize);
                column = u / size;
                row = v / size;
                // Distances along the diagonal axes are divided by √2 to turn them into pixel
                // distances, so the joint width matches the plain grid.
                inX = (u % size + 0.5) / 1.41421356;
                inY = (v % size + 0.5) / 1.41421356;
                extent = size / 1.41421356;
            }
            const double fromEdge =
                std::fmin(std::fmin(inX, extent - inX), std::fmin(inY, extent - inY));
            const double grain = mottle(x, y, 16, style.seed + 1) * 0.08;
            const double inside = fromEdge - style.joint / 2;
            if (inside <= 0) {
                material.albedo.at(x, y) = style.grout * (1 + grain);
                material.height.at(x, y) = 0;
                continue;
            }
            bool second = false;
            switch (style.pattern) {
            case TilePattern::Plain:
                second = false;
                break;
            case TilePattern::Checker:
            case TilePattern::Diamond:
                second = (column + row) % 2 == 1;
                break;
            case TilePattern::Border:
                // In the border pattern, column 0 and row 0 take the second colour.
                second = column == 0 || row == 0;
                break;
            }
            const double tint = (hashUnit(column, row, style.seed) - 0.5) * 2 * style.tint;
            const double wear =
                smoothstep(0.55, 0.8, fractalNoise(x, y, kPictureSize, 4, 3, style.seed + 2)) *
                style.wear;
            const Rgb base = second ? style.second : style.first;
            // Wear blends up to halfway towards a pale fixed colour and takes gloss away in the
            // same proportion.
            material.albedo.at(x, y) =
                mix(base * (1 + tint + grain), rgb255(200, 190, 170), wear * 0.5);
            material.height.at(x, y) = 1.5 * smoothstep(0, 2, inside) + grain;
            material.gloss.at(x, y) = style.gloss * (1 - wear);
        }
    }
    return material;
}

Material paintMosaic(Rgb field, Rgb motif, Rgb border, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    constexpr int kStone = 4;
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const int column = x / kStone;
            const int row = y / kStone;
            // Positions are counted in 4-pixel tesserae from the point between columns 7 and 8.
            // ring > 6.9 selects the outermost ring (7.5) and ring > 5.9 the one inside it (6.5).
            const double cx = std::fabs(column - 7.5);
            const double cy = std::fabs(row - 7.5);
            const double ring = std::fmax(cx, cy);
            const double diamond = cx + cy;
            Rgb colour = field;
            if (ring > 6.9)
                colour = border;
            else if (ring > 5.9)
                colour = field * 0.7;
            else if (diamond < 3.1 || (diamond > 4.9 && diamond < 6.1))
                colour = motif;
            const double tint = (hashUnit(column, row, seed) - 0.5) * 0.25;
            // The first row and column of each tessera are grout in field × 0.75. The tint
            // computed above has no effect on them.
            if (x % kStone == 0 || y % kStone == 0) {
                material.albedo.at(x, y) = field * 0.75;
                material.height.at(x, y) = 0.4;
                continue;
            }
            material.albedo.at(x, y) = colour * (1 + tint);
            material.height.at(x, y) = 1;
            material.gloss.at(x, y) = 0.15;
        }
    }
    return material;
}

Material paintMarble(const MarbleStyle& style) {
    Material material(kPictureSize, kPictureSize);
    const int slab = kPictureSize / style.slabs;
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const double turbulence =
                fractalNoise(x, y, kPictureSize, 4, 4, style.seed) * style.turbulence;
            // The veins run along the direction (veinTurns, veinTurns − 1), one wave per 64 pixels
            // per unit.
            const double phase =
                (style.veinTurns * x + (style.veinTurns - 1) * y) / 64.0 + turbulence;
            double vein = 1 - std::fabs(wave(phase));
            // Squaring three times raises the weight to the 8th power, which narrows each vein to
            // a thin line.
            for (int i = 0; i < 3; ++i)
                vein *= vein;
            const double cloud = mottle(x, y, 8, style.seed + 1) * 0.08;
            Rgb colour = mix(style.base * (1 + cloud), style.vein, vein);
            const int inX = x % slab;
            const int inY = y % slab;
            // The first row and column of every slab are a seam: flat, darkened and without gloss.
            const bool seam = inX == 0 || inY == 0;
            if (seam)
                colour = colour * 0.6;
            material.albedo.at(x, y) = colour;
            material.height.at(x, y) = seam ? 0 : 1;
            material.gloss.at(x, y) = seam ? 0 : 0.45;
        }
    }
    return material;
}

MasonryStyle brickBond(Rgb brick, Rgb mortar, std::uint32_t seed) {
    MasonryStyle style;
    // Eight courses of 16-pixel bricks in half bond, with a narrow chipped joint.
    style.courses = 8;
    style.minBlock = 16;
    style.halfBond = true;
    style.joint = 1.6;
    style.bevel = 1.5;
    style.chipping = 0.5;
    style.stone = brick;
    style.mortar = mortar;
    style.seed = seed;
    return style;
}

} // namespace dm::demo
