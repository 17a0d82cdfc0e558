/*
 * Reads and writes 16- and 32-bit values at a byte offset of a span, least significant byte first,
 * whatever the host's byte order. The signed forms go through the unsigned ones.
 */
#pragma once
// Little-endian reads and writes on byte buffers, independent of the host's byte order.

#include <cstddef>
#include <cstdint>
#include <span>

namespace dm {

inline std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    // For example, the bytes 0x34 then 0x12 read as 0x1234. at + 1 must lie inside the span.
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Each byte is widened to 32 bits before it is shifted. Shifting an int-promoted byte left by
    // 24 could overflow a signed int.
    return static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

inline std::int32_t readI32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Values of 2^31 and above come out negative; for example, four 0xFF bytes read as −1.
    return static_cast<std::int32_t>(readU32(bytes, at));
}

inline void writeU16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void writeU32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    // Byte i takes bits 8i to 8i + 7, so 0x12345678 is written as 78 56 34 12.
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void writeI32(std::span<std::uint8_t> bytes, std::size_t at, std::int32_t value) {
    writeU32(bytes, at, static_cast<std::uint32_t>(value));
}

} // namespace dm
