#pragma once
// Natural ground, rock and liquids: soil, sand, grass, moss, leaves, straw, cave rock, crystal,
// ice, water, lava and the like.

#include "pictures/raster.h"

#include <cstdint>

namespace dm::demo {

// Loose soil with scattered pebbles; `wetness` adds glossy puddles.
Material paintSoil(Rgb soil, double pebbles, double wetness, std::uint32_t seed);

// Wind-rippled sand.
Material paintSand(Rgb sand, std::uint32_t seed);

// Blades of grass over dark soil.
Material paintGrass(Rgb blades, int bladeCount, std::uint32_t seed);

// Thick cushion moss.
Material paintMoss(Rgb moss, std::uint32_t seed);

// Fallen leaves in autumn colours.
Material paintLeaves(std::uint32_t seed);

// Scattered straw.
Material paintStraw(std::uint32_t seed);

// Soil crossed by roots.
Material paintRoots(std::uint32_t seed);

// A heap of old bones.
Material paintBones(std::uint32_t seed);

// Rough cave rock; `layers` above 0 gives sediment bands of that many per picture.
Material paintRock(Rgb rock, Rgb second, int layers, std::uint32_t seed);

// Rock studded with glowing crystals.
Material paintCrystals(Rgb rock, Rgb crystal, std::uint32_t seed);

// Cracked ice, or black volcanic glass when `glassy`.
Material paintIce(Rgb ice, bool glassy, std::uint32_t seed);

// Water with light rippling on it.
Material paintWater(Rgb deep, Rgb light, double murk, std::uint32_t seed);

// Glowing molten rock under a dark crust; `crust` 0 … 1 is how much has cooled.
Material paintLava(double crust, Rgb hot, std::uint32_t seed);

} // namespace dm::demo
