/*
 * Reads and writes named fields of the tile map and the object records in the block's bytes.
 * Coordinates off the map, and fields that fall outside a record, are refused. The link predicates
 * read an object's flags to tell whether its QuantityOrLink is a link.
 */
#include "level_block.h"

namespace dm {

bool LevelBlock::fieldFits(ObjectIndex index, BitField field) {
    // A static record is 8 bytes, so a field ending past byte 8 fits only mobile records.
    return index < kObjectCount && field.endOffset() <= objectRecordSize(index);
}

std::uint32_t LevelBlock::tile(int x, int y, BitField field) const {
    return isTileOnMap(x, y) ? readField(bytes_, tileOffset(x, y), field) : 0;
}

void LevelBlock::setTile(int x, int y, BitField field, std::uint32_t value) {
    if (isTileOnMap(x, y))
        writeField(bytes_, tileOffset(x, y), field, value);
}

std::uint32_t LevelBlock::object(ObjectIndex index, BitField field) const {
    return fieldFits(index, field) ? readField(bytes_, objectOffset(index), field) : 0;
}

void LevelBlock::setObject(ObjectIndex index, BitField field, std::uint32_t value) {
    if (fieldFits(index, field))
        writeField(bytes_, objectOffset(index), field, value);
}

std::span<std::uint8_t> LevelBlock::objectRecord(ObjectIndex index) {
    if (index >= kObjectCount)
        return {};
    return std::span(bytes_).subspan(objectOffset(index), objectRecordSize(index));
}

std::span<const std::uint8_t> LevelBlock::objectRecord(ObjectIndex index) const {
    if (index >= kObjectCount)
        return {};
    return std::span(bytes_).subspan(objectOffset(index), objectRecordSize(index));
}

bool LevelBlock::holdsLink(ObjectIndex index) const {
    const auto flag = [&](BitField field) { return object(index, field) != 0; };
    // The value is a link when QuantityFlag is clear, when SpecialObjectFlag is set without
    // EnchantedFlag, or whenever DoorDirectionFlag is set.
    return !flag(ObjectRecord::QuantityFlag) ||
           (flag(ObjectRecord::SpecialObjectFlag) && !flag(ObjectRecord::EnchantedFlag)) ||
           flag(ObjectRecord::DoorDirectionFlag);
}

bool LevelBlock::hasSubChain(ObjectIndex index) const {
    return object(index, ObjectRecord::QuantityOrLink) > 0 && holdsLink(index);
}

} // namespace dm
