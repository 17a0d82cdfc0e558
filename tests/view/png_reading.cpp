#include "png_reading.h"

#include "view/png_checksums.h"

#include <gtest/gtest.h>

#include <span>

namespace dm::test {
namespace {

const std::vector<std::uint8_t> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Stored blocks only: each has a header byte (BFINAL in bit 0, BTYPE 00 in bits 1-2), then LEN and
// its complement NLEN, little-endian, then LEN bytes.
void inflateStored(const std::vector<std::uint8_t>& stream, DecodedPng& png) {
    ASSERT_GE(stream.size(), 6u);
    const unsigned cmf = stream[0];
    const unsigned flg = stream[1];
    EXPECT_EQ(cmf & 0x0F, 8u) << "deflate";
    EXPECT_LE(cmf >> 4, 7u) << "window size";
    EXPECT_EQ((cmf * 256 + flg) % 31, 0u) << "header check bits";
    EXPECT_EQ(flg & 0x20, 0u) << "no preset dictionary";
    std::size_t at = 2;
    for (bool last = false; !last;) {
        ASSERT_LE(at + 5, stream.size()) << "block header past the end";
        last = (stream[at] & 1) != 0;
        ASSERT_EQ(stream[at] & 0x06, 0) << "not a stored block";
        const unsigned length = stream[at + 1] | (stream[at + 2] << 8);
        const unsigned complement = stream[at + 3] | (stream[at + 4] << 8);
        ASSERT_EQ(length ^ 0xFFFFu, complement);
        at += 5;
        ASSERT_LE(at + length, stream.size()) << "block data past the end";
        png.scanlines.insert(png.scanlines.end(), stream.begin() + static_cast<std::ptrdiff_t>(at),
                             stream.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        ++png.storedBlocks;
    }
    ASSERT_EQ(at + 4, stream.size()) << "Adler-32 must end the stream";
    EXPECT_EQ(readU32BigEndian(stream, at), adler32(png.scanlines));
}

} // namespace

std::uint32_t readU32BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

DecodedPng decodePng(const std::vector<std::uint8_t>& file) {
    DecodedPng png;
    if (file.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
        ADD_FAILURE() << "no PNG signature";
        return png;
    }
    std::size_t at = kSignature.size();
    while (at < file.size()) {
        if (at + 12 > file.size()) {
            ADD_FAILURE() << "chunk header past the end at " << at;
            return png;
        }
        const std::uint32_t length = readU32BigEndian(file, at);
        if (at + 12 + length > file.size()) {
            ADD_FAILURE() << "chunk data past the end at " << at;
            return png;
        }
        const auto typeAndData = std::span(file).subspan(at + 4, 4 + length);
        EXPECT_EQ(readU32BigEndian(file, at + 8 + length), crc32(typeAndData)) << "CRC at " << at;
        png.chunks.push_back(
            {std::string(typeAndData.begin(), typeAndData.begin() + 4),
             std::vector<std::uint8_t>(typeAndData.begin() + 4, typeAndData.end())});
        at += 12 + length;
    }
    if (png.chunks.size() != 3 || png.chunks[0].type != "IHDR" || png.chunks[1].type != "IDAT" ||
        png.chunks[2].type != "IEND") {
        ADD_FAILURE() << "expected the chunks IHDR, IDAT, IEND";
        return png;
    }
    const std::vector<std::uint8_t>& header = png.chunks[0].data;
    EXPECT_EQ(header.size(), 13u);
    EXPECT_TRUE(png.chunks[2].data.empty());
    if (header.size() != 13)
        return png;
    png.width = readU32BigEndian(header, 0);
    png.height = readU32BigEndian(header, 4);
    // 8 bits per sample, RGB, deflate, adaptive filtering, no interlace.
    EXPECT_EQ(std::vector<std::uint8_t>(header.begin() + 8, header.end()),
              (std::vector<std::uint8_t>{8, 2, 0, 0, 0}));
    inflateStored(png.chunks[1].data, png);
    return png;
}

} // namespace dm::test
