#pragma once
// An 8-byte object record for the trap and misc-object dialog tests, set and read by field name.

#include "level/level_fields.h"

#include <array>
#include <cstdint>
#include <span>

namespace dm::test {

struct Record {
    std::array<std::uint8_t, 8> bytes{};

    // Every bit set, then the item id.
    static Record allOnes(std::uint32_t itemId) {
        Record record;
        record.bytes.fill(0xFF);
        return record.with(ObjectRecord::ItemId, itemId);
    }

    Record& with(BitField field, std::uint32_t value) {
        writeField(bytes, 0, field, value);
        return *this;
    }
    std::uint32_t operator[](BitField field) const { return readField(bytes, 0, field); }
    std::span<std::uint8_t> span() { return bytes; }
    std::uint8_t flagsByte() const { return bytes[1]; }

    bool operator==(const Record&) const = default;
};

} // namespace dm::test
