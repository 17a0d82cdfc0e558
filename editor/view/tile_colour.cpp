/*
 * Maps a tile's type and floor height to its map colour, or to no colour for types above 9.
 */
#include "tile_colour.h"

namespace dm {

std::optional<Rgb> tileColour(std::uint32_t tileType, std::uint32_t floorHeight, Rgb wallColour) {
    // Only the low four height bits count: height 18 gives 16 * (18 & 15) = 32.
    const auto step = static_cast<std::uint8_t>(16 * (floorHeight & 15));
    if (tileType == 0)
        return wallColour;
    if (tileType <= 5)
        return Rgb{15, step, 0};
    if (tileType <= 9)
        return Rgb{0, 0, static_cast<std::uint8_t>(step + 15)};
    return std::nullopt;
}

} // namespace dm
