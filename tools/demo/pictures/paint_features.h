#pragma once
// Features of walls and floors: carvings, pillars, windows, torches, webs, ivy, stairs and drains.

#include "pictures/raster.h"

#include <cstdint>

namespace dm::demo {

// A stone slab carved with rows of runes; `glow` lights the cuts.
Material paintRunes(Rgb stone, Rgb glow, std::uint32_t seed);

// A fluted round pillar in front of a dark wall.
Material paintPillar(Rgb stone, bool veined, std::uint32_t seed);

// A barred arched window in a block wall, night outside.
Material paintWindow(Rgb stone, std::uint32_t seed);

// A burning torch in an iron bracket on a wall.
Material paintTorchWall(Rgb wall, bool bricks, std::uint32_t seed);

// A stone wall with a cobweb in its corners.
Material paintCobwebWall(Rgb stone, std::uint32_t seed);

// A block wall overgrown with ivy.
Material paintIvyWall(Rgb stone, std::uint32_t seed);

// A carved stone panel of interlaced rings.
Material paintRelief(Rgb stone, std::uint32_t seed);

// Steps seen from the front.
Material paintStairs(Rgb stone, std::uint32_t seed);

// Floor slabs with a round drain grate.
Material paintDrain(Rgb stone, Rgb metal, std::uint32_t seed);

} // namespace dm::demo
