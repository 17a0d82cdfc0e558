/*
 * Turns texture names into slot numbers by a linear search of kSlotTextures, where the first match
 * wins, and pairs a floor lookup and a wall lookup with a height to make a Surface.
 */
#include "levels/showcase_parts.h"

#include <stdexcept>
#include <string>

namespace dm::demo {

std::uint32_t slotOf(std::string_view texture) {
    for (std::size_t slot = 0; slot < kSlotTextures.size(); ++slot)
        if (kSlotTextures[slot] == texture)
            return static_cast<std::uint32_t>(slot);
    throw std::out_of_range("no texture slot holds " + std::string(texture));
}

Surface surface(std::uint32_t height, std::string_view floor, std::string_view wall) {
    return {height, slotOf(floor), slotOf(wall)};
}

} // namespace dm::demo
