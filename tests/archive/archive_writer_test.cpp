/*
 * Checks two things. First, that the block encoder's output decodes back to its input within size
 * bounds. Second, that ArchiveWriter builds a file as a block count, two header bytes, a directory
 * and then the blocks in number order. Files are read back through ArchiveWriter::entryIn and
 * readArchiveDirectory. The directory is four tables of int32 values, each as long as the block
 * count. Their order, as ark_directory_test's positions show, is offsets, flags, data sizes and
 * room sizes, so a directory for n blocks takes 6 + 16·n bytes.
 */
#include "archive/archive_writer.h"
#include "archive/block_decoder.h"
#include "archive/block_encoder.h"
#include "archive/read_archive_directory.h"
#include "common/little_endian.h"
#include "fixtures/files/scratch_directory.h"

#include "byte_slice.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using dm::ArchiveWriter;
using dm::BlockEntry;
using dm::BlockStorage;
using dm::BlockTable;
using Bytes = std::vector<std::uint8_t>;
using dm::test::slice;

// Decoding stops after `size` output bytes, and only the `produced` prefix is returned. A decode
// that comes up short therefore yields a shorter vector, and the equality check against the input
// fails.
Bytes decoded(const Bytes& stored, std::size_t size) {
    auto out = std::make_unique<dm::UnpackedBuffer>();
    const std::size_t produced = dm::decodeLimited(stored, size, *out);
    return Bytes(out->begin(), out->begin() + static_cast<std::ptrdiff_t>(produced));
}

// A fixed seed makes every run produce the same bytes, so the maxStored bounds stay stable. The
// top byte of the state is taken because it is the least regular part of a linear congruential
// generator.
Bytes noise(std::size_t size) {
    Bytes bytes(size);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// A run of noise repeated at `distance`: a reference is possible only inside the window.
Bytes repeatedAt(std::size_t distance) {
    // `distance` must be at least 200, because the slice below reads 200 bytes from the front.
    Bytes bytes = noise(distance);
    const Bytes head = slice(bytes, 0, 200);
    // The copied head starts exactly `distance` bytes after its source. For 4095 a reference can
    // still reach it; for 4096 it cannot.
    bytes.insert(bytes.end(), head.begin(), head.end());
    return bytes;
}

// The bounds follow from the cost of the encoding. Each group of eight items costs one extra byte,
// and the size prefix costs four. Noise of 6000 bytes, sent as literals, stays below 6000 + 750 +
// 6. The repeat outside the window is held to the same literal bound, 4296 = 4096 + 200. The
// repeat inside it must come in near the cost of its first 4095 bytes alone.
TEST(BlockEncoder, DecoderGivesBackEveryInput) {
    struct Case {
        const char* name;
        Bytes data;
        std::size_t maxStored; // what a working encoder stays below
    };
    const Case cases[] = {
        {"empty", {}, 5},
        {"one byte", {7}, 7},
        {"a run of zeros, matching the window's start", Bytes(31752, 0), 4000},
        {"a run of one other byte", Bytes(5000, 0xA5), 700},
        {"noise", noise(6000), 6000 + 6000 / 8 + 6},
        {"a repeat just inside the window", repeatedAt(4095), 4095 + 4095 / 8 + 40},
        {"a repeat just outside the window", repeatedAt(4096), 4296 + 4296 / 8 + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stored = dm::encodeBlock(c.data);
        // The four bytes checked here are the prefix that holds the unpacked size.
        ASSERT_GE(stored.size(), 4u);
        // readI32 reads the prefix as little-endian. An empty input must store 0 there.
        EXPECT_EQ(dm::readI32(stored, 0), static_cast<std::int32_t>(c.data.size()));
        EXPECT_LT(stored.size(), c.maxStored);
        EXPECT_EQ(decoded(stored, c.data.size()), c.data);
    }
}

// A decoder that runs the whole last group must not append garbage behind the data.
TEST(BlockEncoder, UnusedItemsOfTheLastGroupDecodeAsZeroBytes) {
    // Ten bytes make one full group of eight plus a last group with two items. decodeAll runs all
    // eight items of that last group, so it produces 16 bytes, and the six unused items must come
    // out as zeros.
    const Bytes data{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'};
    auto out = std::make_unique<dm::UnpackedBuffer>();
    const std::size_t produced = dm::decodeAll(dm::encodeBlock(data), *out);
    EXPECT_EQ(produced, 16u);
    Bytes expected = data;
    expected.resize(16, 0);
    EXPECT_EQ(Bytes(out->begin(), out->begin() + 16), expected);
}

// Block 5 is the level block and block 85 its texture map: setLevel places the texture 80 blocks
// after the level.
TEST(ArchiveWriter, LaysOutTheDirectoryThenTheBlocksInNumberOrder) {
    const Bytes level(300, 0x11);
    const Bytes texture(134, 0x22);
    const Bytes file = ArchiveWriter(320)
                           .setHeaderBytes(0xAB, 0xCD)
                           .setBlock(200, Bytes{1, 2, 3})
                           .setLevel(5, level, texture, BlockStorage::Compressed)
                           .setRoomSize(200, 10)
                           .setFlags(200, 9)
                           .setTrailingBytes({0xEE})
                           .build();
    // directorySize(320) is 6 + 16·320 = 5126, where the first block starts.
    const std::size_t directoryEnd = dm::directorySize(320);
    EXPECT_EQ(dm::readI32(file, 0), 320);
    EXPECT_EQ(file[4], 0xAB);
    EXPECT_EQ(file[5], 0xCD);

    const Bytes storedLevel = dm::encodeBlock(level);
    const auto storedSize = static_cast<std::int32_t>(storedLevel.size());
    const auto levelAt = static_cast<std::int32_t>(directoryEnd);
    // A compressed block is given a room exactly as large as its stored bytes, so its data size
    // and room size are equal.
    EXPECT_EQ(ArchiveWriter::entryIn(file, 5),
              (BlockEntry{levelAt, dm::kCompressedFlags, storedSize, storedSize}));
    EXPECT_EQ(ArchiveWriter::entryIn(file, 85),
              (BlockEntry{levelAt + storedSize, dm::kRawFlags, 134, 134}));
    // Block 200 follows the texture map at levelAt + storedSize + 134. It takes its flags (9) and
    // room size (10) from the setters, while its data size stays at its 3 bytes.
    EXPECT_EQ(ArchiveWriter::entryIn(file, 200),
              (BlockEntry{levelAt + storedSize + 134, 9, 3, 10}));
    // A block that was never set keeps an all-zero entry.
    EXPECT_EQ(ArchiveWriter::entryIn(file, 6), (BlockEntry{0, 0, 0, 0}));

    EXPECT_EQ(slice(file, directoryEnd, storedLevel.size()), storedLevel);
    EXPECT_EQ(slice(file, directoryEnd + storedLevel.size(), 134), texture);
    // Block 200's room: its three bytes, seven zero bytes, then the trailing byte ends the file.
    EXPECT_EQ(slice(file, file.size() - 11, 11), (Bytes{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0xEE}));
}

TEST(ArchiveWriter, OverridesChangeTheDirectoryAfterTheLayout) {
    // The copy made by ArchiveWriter(writer) leaves `writer` unchanged, so `plain` and `damaged`
    // come from the same layout.
    const ArchiveWriter writer = ArchiveWriter(8).setBlock(1, Bytes(20, 4)).setBlock(2, Bytes{5});
    const Bytes plain = writer.build();
    Bytes damaged = ArchiveWriter(writer)
                        .overrideEntry(1, BlockTable::DataSizes, -7)
                        .overrideBlockCount(9999)
                        .build();
    EXPECT_EQ(dm::readI32(damaged, 0), 9999);
    // Every table is as long as the count, so entryIn needs the real count of 8 to find the
    // entries. It is written back before the entries are read.
    dm::writeI32(damaged, 0, 8);
    EXPECT_EQ(ArchiveWriter::entryIn(damaged, 1).dataSize, -7);
    EXPECT_EQ(ArchiveWriter::entryIn(damaged, 2), ArchiveWriter::entryIn(plain, 2));
    // Overrides only rewrite directory values. No block moves, and the size of the file stays the
    // same.
    EXPECT_EQ(damaged.size(), plain.size());
}

TEST(ArchiveWriter, RefusesBlocksOutsideTheDirectoryAndUnwritablePaths) {
    // A four-block directory holds blocks 0 to 3, so block 4 has no entry.
    EXPECT_THROW(ArchiveWriter(4).setBlock(4, Bytes{1}).build(), std::out_of_range);
    EXPECT_THROW(ArchiveWriter(-1).build(), std::invalid_argument);
    const auto directory = dm::fixtures::freshTestDirectory("archive_writer_paths");
    // The parent directory "missing" does not exist, so the file cannot be opened for writing.
    EXPECT_THROW(ArchiveWriter(4).writeTo((directory / "missing" / "x.ark").string()),
                 std::runtime_error);

    const std::string path = (directory / "x.ark").string();
    ArchiveWriter(4).setBlock(3, Bytes{9}).writeTo(path);
    dm::ArkDirectory read;
    ASSERT_TRUE(dm::readArchiveDirectory(path, read).ok());
    // With four blocks the directory ends at 6 + 16·4 = 70. The only block lies right there,
    // stored raw, with a room of one byte.
    EXPECT_EQ(read.blockEntry(3), (BlockEntry{6 + 16 * 4, dm::kRawFlags, 1, 1}));
}

} // namespace
