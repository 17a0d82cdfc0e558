/*
 * Reads and writes the TextureMapBlock's slots directly in its byte array: texture slots as 16-bit
 * words through readU16 and writeU16 from byte 0, door slots as single bytes behind them.
 */
#include "texture_map_block.h"

#include "common/little_endian.h"

namespace dm {
namespace {

// The 64 texture slots of 2 bytes end here, so, for example, door slot 2 is byte 130.
constexpr std::size_t kDoorSlotsOffset = 128;

bool isTextureSlot(int slot) {
    return slot >= 0 && slot < kTextureSlotCount;
}
bool isDoorSlot(int slot) {
    return slot >= 0 && slot < kDoorSlotCount;
}

} // namespace

std::uint16_t TextureMapBlock::textureSlot(int slot) const {
    return isTextureSlot(slot) ? readU16(bytes_, 2 * static_cast<std::size_t>(slot)) : 0;
}

void TextureMapBlock::setTextureSlot(int slot, std::uint16_t texture) {
    if (isTextureSlot(slot))
        writeU16(bytes_, 2 * static_cast<std::size_t>(slot), texture);
}

std::uint8_t TextureMapBlock::doorSlot(int slot) const {
    return isDoorSlot(slot) ? bytes_[kDoorSlotsOffset + static_cast<std::size_t>(slot)] : 0;
}

void TextureMapBlock::setDoorSlot(int slot, std::uint8_t door) {
    if (isDoorSlot(slot))
        bytes_[kDoorSlotsOffset + static_cast<std::size_t>(slot)] = door;
}

// Goes through the setters, so every write stays inside the slot bounds; for example, texture slot
// 5 and door slot 5 both hold 5.
void TextureMapBlock::setSlotsInOrder() {
    for (int slot = 0; slot < kTextureSlotCount; ++slot)
        setTextureSlot(slot, static_cast<std::uint16_t>(slot));
    for (int slot = 0; slot < kDoorSlotCount; ++slot)
        setDoorSlot(slot, static_cast<std::uint8_t>(slot));
}

} // namespace dm
