#pragma once
// Decoding and encoding strings with the pack's own tree, and putting a block together. For many
// blocks or strings of one pack, BlockDecoder and StringEncoder keep their tables between calls.

#include "lexipak/string_pack.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexipak {

struct DecodedBlock {
    std::uint16_t stringCount = 0;    // as the block says; the strings may be fewer
    std::vector<std::string> strings; // each with its end marker
};

// Decodes up to the block's string count of strings, from the first byte after the offset table.
// Decoding ends early at the end of the bytes (an unfinished string is dropped) or at a child link
// that names no node.
DecodedBlock decodeBlock(const StringPack& pack, std::span<const std::uint8_t> block);

struct EncodedString {
    std::vector<std::uint8_t> bytes;
    std::size_t encodedLength = 0; // characters coded, up to and including the first end marker
    bool charMissing = false;      // coding stopped at a character without a code
};

// Codes `text` up to and including its first end marker (no marker is added), stopping before the
// first character that has no code.
EncodedString encodeString(const StringPack& pack, std::string_view text);

// The string count, the relative offsets and the data, as 16-bit counts and offsets.
std::vector<std::uint8_t> assembleBlock(std::size_t count, std::span<const std::size_t> offsets,
                                        std::span<const std::uint8_t> data);

} // namespace lexipak
