#pragma once
// The TextureMapBlock: 64 16-bit texture numbers (TextureSlots) and 6 door bitmap numbers
// (DoorSlots), held as the 134 bytes of the archive block.

#include "archive/level_group.h"

#include <array>
#include <cstdint>

namespace dm {

inline constexpr int kTextureSlotCount = 64;
inline constexpr int kDoorSlotCount = 6;

class TextureMapBlock {
  public:
    std::array<std::uint8_t, kTextureMapSize>& bytes() { return bytes_; }
    const std::array<std::uint8_t, kTextureMapSize>& bytes() const { return bytes_; }

    // A slot outside the block reads as 0 and is not written.
    std::uint16_t textureSlot(int slot) const;
    void setTextureSlot(int slot, std::uint16_t texture);
    std::uint8_t doorSlot(int slot) const;
    void setDoorSlot(int slot, std::uint8_t door);

    // The contents of a new level: slot i holds texture i, door slot i door bitmap i.
    void setSlotsInOrder();

    bool operator==(const TextureMapBlock&) const = default;

  private:
    std::array<std::uint8_t, kTextureMapSize> bytes_{};
};

} // namespace dm
