#pragma once
// The demo game's 256-colour palette and the mapping of painted colours onto it.

#include "pictures/raster.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dm::demo {

// 256 colours of red, green, blue, each 0 … 63, as the palette file stores them.
using PaletteBytes = std::array<std::uint8_t, 768>;

// Sixteen ramps of sixteen shades, dark to light: neutral grey, warm stone, slate, wood, brick,
// sand, gold, red, moss, grass, water, teal, violet, bone, rust and verdigris.
PaletteBytes makeDemoPalette();

class PaletteMatcher {
  public:
    explicit PaletteMatcher(const PaletteBytes& palette);

    // The colour the game shows for an index.
    Rgb colour(int index) const { return colours_[static_cast<std::size_t>(index)]; }

    // The index whose colour looks closest.
    std::uint8_t nearest(Rgb colour) const;

    // Every pixel of a picture mapped to palette indices, row after row, with a light ordered
    // dither of strength `dither` (in shades of a ramp) to keep gradients from banding.
    std::vector<std::uint8_t> quantize(const RgbField& picture, double dither) const;

  private:
    std::array<Rgb, 256> colours_;
};

} // namespace dm::demo
