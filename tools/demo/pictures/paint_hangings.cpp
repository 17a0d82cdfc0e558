/*
 * Paints furnishings (book shelves, tapestries, banners, stained glass and rugs), each in one
 * procedural pass. The pass runs over a fresh material, or over a block wall from paint_masonry
 * for the banner. Colours come from the arguments or fixed tables. `seed` feeds the Random draws
 * and noise calls, so equal arguments give equal pictures. Overlays drawn with drawRod come after
 * the per-pixel pass, so they cover it.
 */
#include "pictures/paint_hangings.h"

#include "pictures/noise.h"
#include "pictures/paint_helpers.h"
#include "pictures/paint_masonry.h"
#include "random.h"

#include <cmath>

namespace dm::demo {

namespace {} // namespace

Material paintBookshelf(Rgb wood, std::uint32_t seed) {
    static constexpr Rgb kBindings[] = {
        rgb255(130, 30, 24), rgb255(40, 70, 120),  rgb255(40, 90, 50), rgb255(110, 74, 40),
        rgb255(90, 40, 100), rgb255(170, 130, 60), rgb255(60, 40, 30)};
    Material material(kPictureSize, kPictureSize);
    // A dark recessed backing at height −2 shows wherever no book stands.
    forEachPixel(material, [&](int x, int y) {
        material.albedo.at(x, y) = wood * 0.35;
        material.height.at(x, y) = -2;
    });
    Random random(seed);
    constexpr int kShelf = 32;
    for (int shelf = 0; shelf < 2; ++shelf) {
        // Shelf boards sit at rows 28 … 31 and 60 … 63. Books stand on them and grow upward from
        // floorY.
        const int floorY = shelf * kShelf + kShelf - 4;
        int x = 0;
        while (x < kPictureSize) {
            // Width and height are drawn before the gap check. A gap therefore uses up the same
            // draws as a book, and its width is the skipped space.
            const int width = random.between(3, 6);
            const int height = random.between(18, 25);
            if (random.chance(0.08)) {
                x += width;
                continue;
            }
            // Indexes 0 … 6 cover all seven entries of kBindings. The next line varies each book's
            // brightness by 0.8 … 1.2.
            const int bindingColour = random.between(0, 6);
            const Rgb binding = kBindings[bindingColour] * random.between(0.8, 1.2);
            const int band = random.between(3, 7);
            for (int by = floorY - height; by < floorY; ++by) {
                // The last book on a shelf is cut off at the right edge rather than wrapped.
                for (int bx = x; bx < x + width && bx < kPictureSize; ++bx) {
                    const double across = (bx - x + 0.5) / width * 2 - 1;
                    // Two gilt lines per spine: one `band` rows (3 … 7) below its top, and one 4
                    // rows above the shelf.
                    const bool gilt = by == floorY - height + band || by == floorY - 4;
                    material.albedo.at(bx, by) = gilt ? rgb255(200, 160, 60) : binding;
                    // across runs from −1 to 1 over the spine, so the height is a half-round
                    // profile peaking at 2.
                    material.height.at(bx, by) = 2 * std::sqrt(std::fmax(0.0, 1 - across * across));
                }
            }
            x += width;
        }
        // The board is painted after the books, so it covers them. Its grain is stretched, with 4
        // cells across and 32 down.
        for (int y = floorY; y < floorY + 4; ++y)
            for (int px = 0; px < kPictureSize; ++px) {
                material.albedo.at(px, y) =
                    wood * (0.9 + 0.2 * stretchedNoise(px, y, kPictureSize, 4, 32, seed));
                material.height.at(px, y) = 3;
            }
    }
    return material;
}

Material paintTapestry(Rgb cloth, Rgb pattern, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    forEachPixel(material, [&](int x, int y) {
        const double weave = ((x + y) % 2 == 0 ? 1.05 : 0.95);
        const double fold = wave(x / 16.0);
        // u and v are diagonal coordinates wrapped to 16, so the pattern repeats on a 16-pixel
        // diamond lattice.
        const int u = wrapIndex(x + y, 16);
        const int v = wrapIndex(x - y, 16);
        const double du = std::fabs(u - 7.5);
        const double dv = std::fabs(v - 7.5);
        // The lattice lines are u or v equal to 0 or 15. Jewels fill the diamond centres where du
        // + dv < 3.
        const bool lattice = du > 6.5 || dv > 6.5;
        const bool jewel = du + dv < 3;
        const bool border = y < 6 || y >= 58;
        const bool stripe = y == 2 || y == 3 || y == 60 || y == 61;
        Rgb colour = cloth;
        // The border bands (rows 0 … 5 and 58 … 63) take priority over the lattice. Rows 2, 3, 60
        // and 61 are pattern-coloured stripes.
        if (border)
            colour = stripe ? pattern : cloth * 0.55;
        else if (lattice || jewel)
            colour = pattern;
        const double age = mottle(x, y, 4, seed) * 0.08;
        material.albedo.at(x, y) = colour * (weave + age);
        material.height.at(x, y) = fold * 1.6;
    });
    return material;
}

Material paintBanner(Rgb wall, Rgb cloth, Rgb emblem, std::uint32_t seed) {
    Material material = paintBlockWall(wall, 4, seed);
    constexpr double kLeft = 18;
    constexpr double kRight = 46;
    forEachPixel(material, [&](int x, int y) {
        const double cx = x + 0.5;
        if (cx < kLeft || cx > kRight || y < 2)
            return;
        // The lower edge lies at 48 on the centre line and at about 56.4 at the sides. The result
        // is a V-shaped notch cut into the bottom.
        const double tail = 48 + std::fabs(cx - 32) * 0.6;
        if (y > tail)
            return;
        const bool trim = cx < kLeft + 2 || cx > kRight - 2 || y > tail - 2;
        const double emblemDistance = distance(cx, y + 0.5, 32, 24);
        Rgb colour = trim ? rgb255(200, 160, 60) : cloth;
        // The emblem is a ring of radius 5 … 7 around (32, 24) plus a vertical bar 2.4 wide and 10
        // tall through its centre.
        if (emblemDistance < 7 && emblemDistance > 5)
            colour = emblem;
        if (std::fabs(cx - 32) < 1.2 && std::fabs(y + 0.5 - 24) < 5)
            colour = emblem;
        material.albedo.at(x, y) = colour * (((x + y) % 2 == 0) ? 1.04 : 0.96);
        material.height.at(x, y) = 4 + wave((cx - kLeft) / 14.0) * 1.2;
    });
    // The pole is drawn last, across the top rows, and covers the top edge of the cloth.
    drawRod(material, 14, 2, 50, 2, 3, 6, rgb255(90, 60, 34));
    return material;
}

Material paintStainedGlass(std::uint32_t seed) {
    static constexpr Rgb kGlass[] = {rgb255(200, 30, 30),  rgb255(30, 70, 200),
                                     rgb255(230, 180, 40), rgb255(40, 150, 60),
                                     rgb255(130, 40, 170), rgb255(40, 160, 180)};
    Material material(kPictureSize, kPictureSize);
    forEachPixel(material, [&](int x, int y) {
        const CellSample cell = cellNoise(x + 0.5, y + 0.5, kPictureSize, 5, 0.8, seed);
        const double ring = std::fabs(distance(x + 0.5, y + 0.5, 32, 32) - 14);
        // Lead lines run wherever a pixel is within 1.1 of a cell border or within 1 of the circle
        // of radius 14 around the centre.
        if (cell.border < 1.1 || ring < 1.0) {
            material.albedo.at(x, y) = rgb255(40, 38, 36);
            material.height.at(x, y) = 1.5;
            return;
        }
        const bool inside = distance(x + 0.5, y + 0.5, 32, 32) < 14;
        // Every pane inside the circle is kGlass[2]. Outside it, the cell's stable id picks one of
        // the six colours, so each cell is one colour.
        const Rgb glass = inside ? kGlass[2] : kGlass[cell.id % 6];
        const double streak = stretchedNoise(x, y, kPictureSize, 4, 16, seed + 1);
        material.albedo.at(x, y) = glass * (0.35 + 0.2 * streak);
        // Glow uses the same tint as the albedo with a slightly stronger streak term.
        material.glow.at(x, y) = glass * (0.35 + 0.25 * streak);
        material.gloss.at(x, y) = 0.3;
    });
    return material;
}

Material paintRug(Rgb field, Rgb border, Rgb motif, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    forEachPixel(material, [&](int x, int y) {
        const double fx = std::fabs(x + 0.5 - 32);
        const double fy = std::fabs(y + 0.5 - 32);
        // The max of the two offsets measures distance in squares. The fx + fy tests give the
        // diamonds of the medallion.
        const double edge = std::fmax(fx, fy);
        Rgb colour = field;
        // The first test that matches wins: outer border beyond 27, motif band 25 … 27, diamond
        // ring 11 … 14, solid centre diamond below 7. After those, darker 4-pixel squares appear
        // where (x/4 + y/4) % 4 is 0, between the medallion and the inner band.
        if (edge > 27)
            colour = border;
        else if (edge > 25)
            colour = motif;
        else if (fx + fy < 14 && fx + fy > 11)
            colour = motif;
        else if (fx + fy < 7)
            colour = border;
        else if ((x / 4 + y / 4) % 4 == 0 && edge < 22 && fx + fy > 16)
            colour = field * 0.7;
        const double pile = ((x % 2) ^ (y % 2)) ? 1.04 : 0.96;
        material.albedo.at(x, y) = colour * (pile + mottle(x, y, 8, seed) * 0.06);
        material.height.at(x, y) = valueNoise(x, y, kPictureSize, 32, seed + 1) * 0.6;
    });
    return material;
}

} // namespace dm::demo
