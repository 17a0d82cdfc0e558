#pragma once
// The fields of a level as its text form names them: the editor's own names for the tile word and
// the object records, each over its bit field, and the bits none of them holds, which the text
// keeps as raw values beside the named ones ("OtherBits" of a tile, "OtherBytes" of a mobile).

#include "level/level_block.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace dm {

struct NamedField {
    std::string_view name;
    BitField field;
};

inline constexpr std::string_view kTileTypeFieldName = "TileType";

inline constexpr NamedField kTileFields[] = {
    {kTileTypeFieldName, TileWord::TileType}, {"FloorHeight", TileWord::FloorHeight},
    {"SpecialLight", TileWord::SpecialLight}, {"TileUnk1", TileWord::TileUnk1},
    {"NoMagic", TileWord::NoMagic},           {"DoorBit", TileWord::DoorBit},
    {"FirstObject", TileWord::FirstObject},
};

// Every record starts with the common fields (its first 8 bytes); a mobile record goes on with the
// Npc fields. MagicObjectFlag is not listed: it is bit 9 of QuantityOrLink.
inline constexpr NamedField kRecordFields[] = {
    {"ItemId", ObjectRecord::ItemId},
    {"Unk1Flag", ObjectRecord::Unk1Flag},
    {"Unk2Flag", ObjectRecord::Unk2Flag},
    {"SpecialObjectFlag", ObjectRecord::SpecialObjectFlag},
    {"EnchantedFlag", ObjectRecord::EnchantedFlag},
    {"DoorDirectionFlag", ObjectRecord::DoorDirectionFlag},
    {"InvisibleFlag", ObjectRecord::InvisibleFlag},
    {"QuantityFlag", ObjectRecord::QuantityFlag},
    {"Height", ObjectRecord::Height},
    {"Heading", ObjectRecord::Heading},
    {"PosY", ObjectRecord::PosY},
    {"PosX", ObjectRecord::PosX},
    {"Quality", ObjectRecord::Quality},
    {"Next", ObjectRecord::Next},
    {"Owner", ObjectRecord::Owner},
    {"QuantityOrLink", ObjectRecord::QuantityOrLink},
    {"NpcGoal", ObjectRecord::NpcGoal},
    {"NpcGtarg", ObjectRecord::NpcGtarg},
    {"NpcLevel", ObjectRecord::NpcLevel},
    {"NpcTalkedTo", ObjectRecord::NpcTalkedTo},
    {"NpcAttitude", ObjectRecord::NpcAttitude},
    {"NpcHomeY", ObjectRecord::NpcHomeY},
    {"NpcHomeX", ObjectRecord::NpcHomeX},
    {"NpcWhoAmI", ObjectRecord::NpcWhoAmI},
};
inline constexpr std::size_t kCommonFieldCount = 16;

// The fields of record `index`: the common ones, and for a mobile the Npc fields after them.
constexpr std::span<const NamedField> objectFieldsOf(ObjectIndex index) {
    const std::span<const NamedField> all(kRecordFields);
    return isMobile(index) ? all : all.first(kCommonFieldCount);
}

inline constexpr std::string_view kOtherBitsName = "OtherBits";
inline constexpr std::string_view kOtherBytesName = "OtherBytes";
inline constexpr std::size_t kMobilePartOffset = ObjectRecord::StaticSize;
inline constexpr std::size_t kMobilePartSize = ObjectRecord::MobileSize - kMobilePartOffset;

// The bits that `fields` cover in a record of `Size` bytes, byte by byte.
template <std::size_t Size>
constexpr std::array<std::uint8_t, Size> coveredBits(std::span<const NamedField> fields) {
    std::array<std::uint8_t, Size> covered{};
    for (const NamedField& named : fields) {
        const std::uint32_t placed = named.field.mask() << named.field.firstBit;
        for (std::size_t i = 0; i < named.field.wordBytes; ++i)
            covered[named.field.byteOffset + i] |= static_cast<std::uint8_t>(placed >> (8 * i));
    }
    return covered;
}

// The whole tile word.
inline constexpr BitField kTileWordField{0, 4, 0, 32};

// The tile word's bits that no tile field holds (10 … 13 and 16 … 21).
inline constexpr std::uint32_t kTileOtherBitsMask = [] {
    const auto covered = coveredBits<4>(kTileFields);
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i)
        word |= std::uint32_t{covered[i]} << (8 * i);
    return ~word;
}();

// For each of bytes 8 … 26 of a mobile record, the bits that no field holds.
inline constexpr std::array<std::uint8_t, kMobilePartSize> kMobileOtherBytesMask = [] {
    const auto covered = coveredBits<ObjectRecord::MobileSize>(kRecordFields);
    std::array<std::uint8_t, kMobilePartSize> other{};
    for (std::size_t i = 0; i < kMobilePartSize; ++i)
        other[i] = static_cast<std::uint8_t>(~covered[kMobilePartOffset + i]);
    return other;
}();

// The other bits of tile (x, y), in place.
inline std::uint32_t tileOtherBits(const LevelBlock& level, int x, int y) {
    return readField(level.bytes(), tileOffset(x, y), kTileWordField) & kTileOtherBitsMask;
}

// The other bytes of mobile `index`: bytes 8 … 26 of its record with the Npc fields' bits zero.
inline std::array<std::uint8_t, kMobilePartSize> mobileOtherBytes(const LevelBlock& level,
                                                                  ObjectIndex index) {
    const auto record = level.objectRecord(index);
    std::array<std::uint8_t, kMobilePartSize> other{};
    for (std::size_t i = 0; i < kMobilePartSize; ++i)
        other[i] = record[kMobilePartOffset + i] & kMobileOtherBytesMask[i];
    return other;
}

} // namespace dm
