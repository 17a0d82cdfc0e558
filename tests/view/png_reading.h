#pragma once
// The test side of the PNG writer: splits a file into its chunks and unpacks a zlib stream made of
// stored deflate blocks, checking every length, checksum and header field on the way. Anything
// malformed is reported as a GoogleTest failure.

#include <cstdint>
#include <string>
#include <vector>

namespace dm::test {

struct PngChunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

struct DecodedPng {
    std::vector<PngChunk> chunks;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // The inflated picture data: per row a filter byte, then red, green, blue per pixel.
    std::vector<std::uint8_t> scanlines;
    int storedBlocks = 0;
};

// Fails the running test (and returns what was read so far) on any fault of the file.
DecodedPng decodePng(const std::vector<std::uint8_t>& file);

std::uint32_t readU32BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at);

} // namespace dm::test
