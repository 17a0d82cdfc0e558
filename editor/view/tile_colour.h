#pragma once
// The colour a tile takes on the map, from its type and floor height alone.

#include "ui/rgb_surface.h"

#include <cstdint>
#include <optional>

namespace dm {

// Solid tiles take the wall colour, open and diagonal tiles a red-green ramp over the height,
// slopes a blue ramp. Types 10 … 15 have no colour: such a tile is not painted.
std::optional<Rgb> tileColour(std::uint32_t tileType, std::uint32_t floorHeight, Rgb wallColour);

} // namespace dm
