/*
 * Builds the game's 256-entry palette from sixteen three-colour ramps and maps painted colours
 * onto it. makeDemoPalette expands each ramp into sixteen shades and stores them as six-bit bytes.
 * PaletteMatcher turns such bytes back into 0 … 1 colours once, in its constructor. nearest and
 * quantize then search those colours. Before searching, quantize adds a small 4 × 4 ordered offset
 * to each pixel, so smooth gradients alternate between neighbouring shades instead of banding.
 */
#include "pictures/palette.h"

namespace dm::demo {

namespace {

// Three anchor colours per ramp: shade 0 is exactly dark, shade 15 is exactly light, and the
// shades between blend through middle.
struct Ramp {
    Rgb dark;
    Rgb middle;
    Rgb light;
};

constexpr std::array<Ramp, 16> kRamps = {{
    {rgb255(0, 0, 0), rgb255(128, 128, 128), rgb255(255, 255, 255)},    // neutral grey
    {rgb255(18, 16, 14), rgb255(122, 114, 102), rgb255(224, 216, 200)}, // warm stone
    {rgb255(10, 13, 20), rgb255(86, 98, 118), rgb255(192, 204, 224)},   // slate
    {rgb255(20, 11, 5), rgb255(122, 78, 40), rgb255(232, 188, 130)},    // wood
    {rgb255(24, 8, 5), rgb255(142, 58, 38), rgb255(238, 154, 122)},     // brick
    {rgb255(30, 22, 10), rgb255(172, 138, 80), rgb255(248, 230, 176)},  // sand
    {rgb255(40, 20, 0), rgb255(222, 150, 28), rgb255(255, 252, 176)},   // gold and flame
    {rgb255(26, 0, 0), rgb255(176, 26, 16), rgb255(255, 156, 112)},     // red
    {rgb255(6, 14, 6), rgb255(56, 96, 40), rgb255(172, 212, 124)},      // moss
    {rgb255(14, 20, 4), rgb255(112, 142, 40), rgb255(224, 244, 134)},   // grass
    {rgb255(2, 8, 26), rgb255(34, 82, 164), rgb255(164, 214, 255)},     // water
    {rgb255(2, 16, 18), rgb255(38, 130, 128), rgb255(172, 242, 232)},   // teal
    {rgb255(14, 4, 22), rgb255(102, 50, 134), rgb255(222, 184, 244)},   // violet
    {rgb255(30, 18, 14), rgb255(184, 134, 112), rgb255(252, 234, 214)}, // bone and skin
    {rgb255(26, 10, 4), rgb255(164, 82, 30), rgb255(252, 194, 134)},    // rust
    {rgb255(8, 16, 14), rgb255(80, 112, 98), rgb255(192, 224, 204)},    // verdigris
}};

std::uint8_t toSixBits(double component) {
    // Rounds 0 … 1 onto the palette file's 0 … 63 range, clamping first; 0.5 becomes 0.5 × 63 +
    // 0.5 = 32.
    return static_cast<std::uint8_t>(clamp01(component) * 63 + 0.5);
}

// The 4 × 4 Bayer matrix, centred on zero.
double bayer(int x, int y) {
    static constexpr int kMatrix[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Offsets run from -0.46875 to +0.46875 in steps of 1/16 and sum to zero over the matrix, so
    // dithering does not brighten or darken a picture overall. x & 3 and y & 3 repeat the pattern
    // every four pixels. Example: (0, 0) gives (0 + 0.5) / 16 - 0.5 = -0.46875.
    return (kMatrix[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
}

} // namespace

PaletteBytes makeDemoPalette() {
    PaletteBytes bytes{};
    for (std::size_t ramp = 0; ramp < kRamps.size(); ++ramp) {
        for (int shade = 0; shade < 16; ++shade) {
            const double t = shade / 15.0;
            const Ramp& r = kRamps[ramp];
            // Shades 0 … 7 (t up to 7/15) blend dark to middle, and shades 8 … 15 blend middle to
            // light, so middle itself is never stored exactly. Shade 8 has t = 8/15 and lies 1/15
            // of the way from middle to light.
            const Rgb colour =
                t < 0.5 ? mix(r.dark, r.middle, t * 2) : mix(r.middle, r.light, t * 2 - 1);
            // Entry ramp × 16 + shade, three bytes each. Example: ramp 3, shade 5 starts at byte
            // (48 + 5) × 3 = 159.
            const std::size_t at = (ramp * 16 + static_cast<std::size_t>(shade)) * 3;
            bytes[at] = toSixBits(colour.r);
            bytes[at + 1] = toSixBits(colour.g);
            bytes[at + 2] = toSixBits(colour.b);
        }
    }
    return bytes;
}

PaletteMatcher::PaletteMatcher(const PaletteBytes& palette) {
    // Scales six-bit components back by ×4/255, so 63 becomes 252/255 ≈ 0.988 rather than exactly
    // 1.
    for (std::size_t i = 0; i < colours_.size(); ++i)
        colours_[i] = {palette[3 * i] * 4 / 255.0, palette[3 * i + 1] * 4 / 255.0,
                       palette[3 * i + 2] * 4 / 255.0};
}

std::uint8_t PaletteMatcher::nearest(Rgb colour) const {
    // The "red mean" weighting: a cheap stand-in for a perceptual colour distance.
    std::size_t best = 0;
    double bestDistance = 1e30;
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        const Rgb d = colour - colours_[i];
        // Weights green most and shifts weight between red and blue by the two colours' mean red.
        // Only a strictly smaller distance replaces best, so ties keep the lower index.
        const double redMean = (colour.r + colours_[i].r) / 2;
        const double distance =
            (2 + redMean) * d.r * d.r + 4 * d.g * d.g + (3 - redMean) * d.b * d.b;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

std::vector<std::uint8_t> PaletteMatcher::quantize(const RgbField& picture, double dither) const {
    std::vector<std::uint8_t> indices;
    // Indices are appended row by row with x fastest, matching the loop order below.
    indices.reserve(static_cast<std::size_t>(picture.width() * picture.height()));
    // Adjacent shades of a ramp are 1/15 apart in t, so dither = 1 gives offsets of at most
    // ±0.46875 / 15 ≈ ±0.031. The same offset goes to all three channels.
    const double step = dither / 15.0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const double offset = bayer(x, y) * step;
            const Rgb c = picture.at(x, y);
            indices.push_back(nearest({c.r + offset, c.g + offset, c.b + offset}));
        }
    }
    return indices;
}

} // namespace dm::demo
