#pragma once
// A field of a level record: `bitCount` bits from `firstBit` of the little-endian word of
// `wordBytes` bytes (1, 2 or 4) at `byteOffset` within its record. Reading and writing go through
// the whole word, so every bit outside the field keeps its value.

#include <cstddef>
#include <cstdint>
#include <span>

namespace dm {

struct BitField {
    std::uint16_t byteOffset;
    std::uint8_t wordBytes;
    std::uint8_t firstBit;
    std::uint8_t bitCount;

    constexpr std::uint32_t mask() const {
        return bitCount >= 32 ? 0xFFFFFFFFu : (1u << bitCount) - 1u;
    }
    constexpr std::size_t endOffset() const { return byteOffset + std::size_t{wordBytes}; }
};

// The field's value in the record that starts at `recordOffset`.
inline std::uint32_t readField(std::span<const std::uint8_t> bytes, std::size_t recordOffset,
                               BitField field) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < field.wordBytes; ++i)
        word |= std::uint32_t{bytes[recordOffset + field.byteOffset + i]} << (8 * i);
    return (word >> field.firstBit) & field.mask();
}

// Stores `value`, cut to the field's width, leaving the other bits of its word as they were.
inline void writeField(std::span<std::uint8_t> bytes, std::size_t recordOffset, BitField field,
                       std::uint32_t value) {
    const std::uint32_t placed = (value & field.mask()) << field.firstBit;
    const std::uint32_t keep = ~(field.mask() << field.firstBit);
    for (std::size_t i = 0; i < field.wordBytes; ++i) {
        std::uint8_t& byte = bytes[recordOffset + field.byteOffset + i];
        const std::uint32_t shift = 8 * static_cast<std::uint32_t>(i);
        byte = static_cast<std::uint8_t>((byte & (keep >> shift)) | (placed >> shift));
    }
}

} // namespace dm
