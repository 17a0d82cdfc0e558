/*
 * Each call builds a BlockDecoder or StringEncoder for just the one block or string. assembleBlock
 * lays out a block as its count, then its offset table, then its data.
 */
#include "lexipak/huffman.h"

#include "lexipak/block_decoder.h"
#include "lexipak/string_encoder.h"

namespace lexipak {

DecodedBlock decodeBlock(const StringPack& pack, std::span<const std::uint8_t> block) {
    return BlockDecoder(pack).decode(block);
}

EncodedString encodeString(const StringPack& pack, std::string_view text) {
    EncodedString encoded;
    const EncodedLength length = StringEncoder(pack).append(text, encoded.bytes);
    encoded.encodedLength = length.characters;
    encoded.charMissing = length.charMissing;
    return encoded;
}

std::vector<std::uint8_t> assembleBlock(std::size_t count, std::span<const std::size_t> offsets,
                                        std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> block;
    // Exact final size: two bytes of count, two per offset, then the data.
    block.reserve(2 + 2 * offsets.size() + data.size());
    appendU16(block, count);
    for (const std::size_t offset : offsets)
        appendU16(block, offset);
    block.insert(block.end(), data.begin(), data.end());
    return block;
}

} // namespace lexipak
