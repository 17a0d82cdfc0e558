#include "archive/block_decoder.h"
#include "archive/block_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A stored block: the 4-byte prefix followed by `body`. (Sized first: GCC 12 at -O2 reports a
// false -Warray-bounds for an insert behind a vector made from a braced list.)
Bytes stored(const Bytes& body) {
    Bytes bytes(4 + body.size());
    const std::uint8_t prefix[] = {0xAA, 0xBB, 0xCC, 0xDD};
    std::copy(std::begin(prefix), std::end(prefix), bytes.begin());
    std::copy(body.begin(), body.end(), bytes.begin() + 4);
    return bytes;
}

Bytes decodedPrefix(const dm::UnpackedBuffer& out, std::size_t count) {
    return Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(count));
}

struct StreamCase {
    const char* name;
    Bytes body;
    Bytes expected; // the whole output; everything behind it must be zero
};

// Position 4096 − 18 is stored as b1 = 0xEE with the high nibble 0xF in b2: it reads window slot 0.
const StreamCase kStreamCases[] = {
    {"literals only", {0xFF, 1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {"reference to unwritten slot 0 gives zeros, rest of group zero literals",
     {0xFE, 0xEE, 0xF0},
     Bytes(3 + 7, 0)},
    {"overlapping reference repeats the byte just written",
     {0xFD, 'X', 0xEE, 0xF2},
     {'X', 'X', 'X', 'X', 'X', 'X', 0, 0, 0, 0, 0, 0}},
    {"last group runs all eight items, missing references copy three zeros each",
     {0x07, 9, 8, 7},
     [] {
         Bytes bytes{9, 8, 7};
         bytes.resize(3 + 5 * 3, 0);
         return bytes;
     }()},
    {"position 0 reads slot 18; missing items of the last group are such references",
     {0xFF, 1,  2,  3,    4,  5,  6,  7,  8,  0xFF, 9,  10, 11,   12,   13,
      14,   15, 16, 0xFF, 17, 18, 19, 20, 21, 22,   23, 24, 0x00, 0x00, 0x00},
     [] {
         Bytes bytes;
         for (std::uint8_t b = 1; b <= 24; ++b)
             bytes.push_back(b);
         for (int item = 0; item < 8; ++item)
             bytes.insert(bytes.end(), {19, 20, 21});
         return bytes;
     }()},
    {"empty stream produces nothing", {}, {}},
};

TEST(BlockDecoder, DecodesHandMadeStreams) {
    auto out = std::make_unique<dm::UnpackedBuffer>();
    for (const StreamCase& c : kStreamCases) {
        SCOPED_TRACE(c.name);
        out->fill(0x55);
        const std::size_t produced = dm::decodeAll(stored(c.body), *out);
        EXPECT_EQ(produced, c.expected.size());
        EXPECT_EQ(decodedPrefix(*out, c.expected.size()), c.expected);
        EXPECT_TRUE(std::all_of(out->begin() + static_cast<std::ptrdiff_t>(c.expected.size()),
                                out->end(), [](std::uint8_t b) { return b == 0; }));
    }
}

Bytes sampleData(std::size_t size) {
    Bytes data(size);
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        // Runs, repeats far back and noise, so the window wraps and references reach 4095 back.
        data[i] = (i / 700) % 3 == 0
                      ? static_cast<std::uint8_t>(state >> 24)
                      : static_cast<std::uint8_t>(data[i >= 4095 ? i - 4095 : 0] + i % 7);
    }
    return data;
}

TEST(BlockDecoder, RoundTripsEncodedLevelSizedData) {
    const Bytes data = sampleData(31752);
    const Bytes packed = dm::encodeBlock(data);
    ASSERT_LT(packed.size(), dm::kPackedCapacity);
    auto out = std::make_unique<dm::UnpackedBuffer>();
    const std::size_t produced = dm::decodeAll(packed, *out);
    EXPECT_GE(produced, data.size());
    EXPECT_EQ(decodedPrefix(*out, data.size()), data);
}

TEST(BlockDecoder, LimitedDecoderStopsAtOutputLengthInsideAReference) {
    const Bytes data = sampleData(300);
    auto out = std::make_unique<dm::UnpackedBuffer>();
    EXPECT_EQ(dm::decodeLimited(dm::encodeBlock(data), 134, *out), 134u);
    EXPECT_EQ(decodedPrefix(*out, 134), Bytes(data.begin(), data.begin() + 134));
    EXPECT_EQ((*out)[134], 0);

    // A run of 18 cut after 5 bytes: X then a reference of length 18 limited to 6 bytes in all.
    EXPECT_EQ(dm::decodeLimited(stored({0x01, 'X', 0xEE, 0xFF}), 6, *out), 6u);
    EXPECT_EQ(decodedPrefix(*out, 7), (Bytes{'X', 'X', 'X', 'X', 'X', 'X', 0}));
}

TEST(BlockDecoder, StreamProducingMoreThanTheBufferStopsAtItsEnd) {
    // Groups of eight references of 18 bytes each: 144 output bytes per 17 stored bytes.
    Bytes body;
    for (int group = 0; group < 300; ++group) {
        body.push_back(0x00);
        for (int item = 0; item < 8; ++item) {
            body.push_back(0xEE);
            body.push_back(0xFF);
        }
    }
    auto out = std::make_unique<dm::UnpackedBuffer>();
    EXPECT_EQ(dm::decodeAll(stored(body), *out), dm::kUnpackedCapacity);
}

TEST(BlockDecoder, StoredBytesBeyondThePackedBufferAreIgnored) {
    // 32768 stored bytes of literal groups end inside a group; the bytes behind them would add
    // more literals if they were read.
    Bytes block = stored({});
    while (block.size() < dm::kPackedCapacity + 18)
        block.insert(block.end(), {0xFF, 1, 1, 1, 1, 1, 1, 1, 1});
    auto out = std::make_unique<dm::UnpackedBuffer>();
    const std::size_t produced = dm::decodeAll(block, *out);
    const std::size_t groups = (dm::kPackedCapacity - 4 + 8) / 9;
    EXPECT_EQ(produced, groups * 8);
    EXPECT_EQ((*out)[produced - 1], 0); // the last group ran past the buffer and read zeros
}

} // namespace
