#pragma once
// The two checksums of a PNG file: CRC-32 over each chunk's type and data, Adler-32 over the
// uncompressed picture data inside the zlib stream.

#include <cstdint>
#include <span>

namespace dm {

// CRC-32 with the reflected polynomial 0xEDB88320, starting from all ones and inverted at the end.
std::uint32_t crc32(std::span<const std::uint8_t> bytes);

std::uint32_t adler32(std::span<const std::uint8_t> bytes);

} // namespace dm
