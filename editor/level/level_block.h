#pragma once
// The LevelBlock: 64 × 64 tile words, 256 mobile and 768 static object records, the two free
// lists, the active mobiles and their counters, held as the 31752 bytes of the archive block.
// Fields are read and written by name (level_fields.h); every other bit stays as it was read.

#include "archive/level_group.h"
#include "level_fields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace dm {

// 0 … 1023: below 256 a mobile record, from 256 a static one; 0 means "no object".
using ObjectIndex = std::uint16_t;

inline constexpr int kMapSize = 64;
inline constexpr ObjectIndex kMobileCount = 256;
inline constexpr ObjectIndex kObjectCount = 1024;

inline constexpr std::size_t kTileMapSize = 16384;
inline constexpr std::size_t kMobileObjectsOffset = 0x4000;
inline constexpr std::size_t kStaticObjectsOffset = 0x5B00;
inline constexpr std::size_t kMobileFreeListOffset = 0x7300;
inline constexpr std::size_t kStaticFreeListOffset = 0x74FC;
inline constexpr std::size_t kActiveMobilesOffset = 0x7AFC;
inline constexpr std::size_t kActiveMobilesCapacity = 256;
// The part of the block a new level takes from the template: objects, lists and counters.
inline constexpr std::size_t kObjectAreaOffset = kMobileObjectsOffset;
inline constexpr std::size_t kObjectAreaSize = kLevelBlockSize - kObjectAreaOffset;

constexpr bool isTileOnMap(int x, int y) {
    return x >= 0 && x < kMapSize && y >= 0 && y < kMapSize;
}
constexpr bool isMobile(ObjectIndex index) {
    return index < kMobileCount;
}

// Byte offset of tile (x, y): column x, row y.
constexpr std::size_t tileOffset(int x, int y) {
    return static_cast<std::size_t>(y * kMapSize + x) * 4;
}

// Byte offset and size of object record `index`.
constexpr std::size_t objectOffset(ObjectIndex index) {
    return isMobile(index)
               ? kMobileObjectsOffset + ObjectRecord::MobileSize * index
               : kStaticObjectsOffset + ObjectRecord::StaticSize * (index - kMobileCount);
}
constexpr std::size_t objectRecordSize(ObjectIndex index) {
    return isMobile(index) ? ObjectRecord::MobileSize : ObjectRecord::StaticSize;
}

class LevelBlock {
  public:
    std::array<std::uint8_t, kLevelBlockSize>& bytes() { return bytes_; }
    const std::array<std::uint8_t, kLevelBlockSize>& bytes() const { return bytes_; }

    // Tile fields (TileWord::...). A tile off the map reads as 0 and is not written.
    std::uint32_t tile(int x, int y, BitField field) const;
    void setTile(int x, int y, BitField field, std::uint32_t value);

    // Object fields (ObjectRecord::...). An index above 1023, or a mobile-only field of a static
    // record, reads as 0 and is not written.
    std::uint32_t object(ObjectIndex index, BitField field) const;
    void setObject(ObjectIndex index, BitField field, std::uint32_t value);

    // The record's bytes: 27 for a mobile, 8 for a static object; empty above 1023.
    std::span<std::uint8_t> objectRecord(ObjectIndex index);
    std::span<const std::uint8_t> objectRecord(ObjectIndex index) const;

    // Whether the object's flags make its QuantityOrLink a link (0: an empty one) rather than a
    // quantity or an enchantment: only such an object can take other objects into it.
    bool holdsLink(ObjectIndex index) const;
    // Whether the object's QuantityOrLink starts a sub-chain: a link above 0.
    bool hasSubChain(ObjectIndex index) const;

    // Counters at the end of the block (LevelCounters::...).
    std::uint32_t counter(BitField field) const { return readField(bytes_, 0, field); }
    void setCounter(BitField field, std::uint32_t value) { writeField(bytes_, 0, field, value); }

    bool operator==(const LevelBlock&) const = default;

  private:
    static bool fieldFits(ObjectIndex index, BitField field);

    std::array<std::uint8_t, kLevelBlockSize> bytes_{};
};

} // namespace dm
