#pragma once
// Cloth, books and glass: shelves, tapestries, banners, rugs and stained glass.

#include "pictures/raster.h"

#include <cstdint>

namespace dm::demo {

Material paintBookshelf(Rgb wood, std::uint32_t seed);

// Woven cloth with a border and a lattice of diamonds.
Material paintTapestry(Rgb cloth, Rgb pattern, std::uint32_t seed);

// A pennant with a swallowtail hanging on a stone wall.
Material paintBanner(Rgb wall, Rgb cloth, Rgb emblem, std::uint32_t seed);

Material paintStainedGlass(std::uint32_t seed);

// A woven rug with border and medallion.
Material paintRug(Rgb field, Rgb border, Rgb motif, std::uint32_t seed);

} // namespace dm::demo
