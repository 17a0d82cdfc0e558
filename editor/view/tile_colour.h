#pragma once
// The colour a tile takes on the map, from its type and floor height alone. Inline: the map
// renderer asks for it once per tile of every redraw.

#include "uicore/rgb_surface.h"

#include <cstdint>
#include <optional>

namespace dm {

// Solid tiles take the wall colour, open and diagonal tiles a red-green ramp over the height,
// slopes a blue ramp. Types 10 … 15 have no colour: such a tile is not painted.
inline std::optional<Rgb> tileColour(std::uint32_t tileType, std::uint32_t floorHeight,
                                     Rgb wallColour) {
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
