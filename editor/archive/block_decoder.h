#pragma once
// Decoding of compressed blocks: LZSS with a 4096-byte window that starts filled with zero bytes
// and match lengths of 3 to 18. The stored block starts with a 4-byte prefix that is skipped;
// then each flag byte governs eight items, bit 0 first: a set bit is a literal byte, a clear bit a
// two-byte back-reference (position = b1 + 256·(b2 >> 4), length = (b2 & 15) + 3). Output byte i
// also goes to window slot i mod 4096, and a back-reference reads from slot (position + 18) on.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace dm {

inline constexpr std::size_t kPackedCapacity = 32768;
inline constexpr std::size_t kUnpackedCapacity = 32768;
inline constexpr std::size_t kUnpackWindowSize = 4096;
// A back-reference's position counts from a writer this many bytes before the window's end.
inline constexpr std::size_t kWriterLead = 18;

using UnpackedBuffer = std::array<std::uint8_t, kUnpackedCapacity>;

// Decodes `stored` (the block as stored, prefix included) into `out`, producing at most `outLen`
// bytes; returns the number produced. `out` is cleared first, so bytes past the decoded data are
// zero. Bytes past the end of `stored` read as zero, so the last group always runs all its items
// (unless outLen is reached). Input past kPackedCapacity is ignored.
std::size_t decodeLimited(std::span<const std::uint8_t> stored, std::size_t outLen,
                          UnpackedBuffer& out);

// Decodes the whole stream; stops when the output buffer is full.
std::size_t decodeAll(std::span<const std::uint8_t> stored, UnpackedBuffer& out);

} // namespace dm
