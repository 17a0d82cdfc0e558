/*
 * Checks how one level's four blocks move between an archive file and memory through
 * loadLevelBlocks, writeLevelBlocks and saveLevelBlocks. The four blocks are the level block at n,
 * the texture map at n + 80, extra block A at n + 160 and extra block B at n + 240. A load checks
 * sizes, offsets, block numbers and overlaps before it changes anything. On load, the entries of
 * compressed blocks are moved to raw places behind the file's end, so a save writes them there,
 * while raw blocks are rewritten in place. A save that fails leaves the file as it was. The last
 * tests check the directory entries that placeLevelAtEnd and placeNewLevel give a level's four
 * blocks.
 */
#include "archive/archive_writer.h"
#include "archive/block_encoder.h"
#include "archive/block_placement.h"
#include "archive/level_blocks_io.h"
#include "archive/read_archive_directory.h"
#include "common/little_endian.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/files/write_failure.h"
#include "fixtures/level/level_builder.h"

#include "byte_slice.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using dm::ArchiveWriter;
using dm::BlockEntry;
using dm::BlockStorage;
using Bytes = std::vector<std::uint8_t>;
using dm::test::slice;

// A level's four blocks are 80 block numbers apart, so level 3 owns blocks 3, 83, 163 and 243.
constexpr std::int32_t kLevel = 3;
constexpr std::int32_t kTexture = kLevel + 80;
constexpr std::int32_t kExtraA = kLevel + 160;
constexpr std::int32_t kExtraB = kLevel + 240;

// Holds the memory for one level's four blocks. buffers() passes views of all four to the load and
// save functions. operator== compares all four, which is how readBack results are compared.
struct GroupMemory {
    std::array<std::uint8_t, dm::kLevelBlockSize> levelBlock{};
    std::array<std::uint8_t, dm::kTextureMapSize> textureMap{};
    dm::ExtraBlockA extraA;
    dm::ExtraBlockB extraB;
    dm::LevelGroupBuffers buffers() { return {levelBlock, textureMap, extraA, extraB}; }
    bool operator==(const GroupMemory&) const = default;
};

// Deterministic bytes. A different seed gives different bytes, so one block's bytes are not
// mistaken for another's.
Bytes pattern(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + (i * 7) % 251 + (i / 300));
    return bytes;
}

// A full level block built with objects of two kinds, one of them a chest with content, so the
// bytes are not uniform.
Bytes sampleLevel() {
    dm::fixtures::LevelBuilder builder;
    builder.fillTiles(2, 2, 20, 30, 1, 3);
    const auto chest = builder.addObject(4, 5, 0x90);
    builder.addContent(chest, 0x21);
    builder.addObject(6, 6, 0x41, dm::ObjectKind::Mobile);
    return {builder.level().bytes().begin(), builder.level().bytes().end()};
}

Bytes sampleTexture() {
    auto textureMap = dm::fixtures::textureMapInOrder();
    // Slot 3 is changed so the texture map differs from the plain in-order map.
    textureMap.setTextureSlot(3, 0x1234);
    return {textureMap.bytes().begin(), textureMap.bytes().end()};
}

class LevelBlocksIo : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test works in its own directory, named after the test, so the tests share no files.
        directoryPath_ = dm::fixtures::freshTestDirectory(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        path = (directoryPath_ / "levels.ark").string();
    }

    // An archive with level 3 (level block and texture map stored as asked) and two extra blocks:
    // A compressed, B raw with more room than data.
    ArchiveWriter archive(BlockStorage levelStorage, BlockStorage textureStorage) const {
        ArchiveWriter builder(320);
        builder.setHeaderBytes(0xAB, 0xCD)
            .setBlock(kLevel, sampleLevel(), levelStorage)
            .setBlock(kTexture, sampleTexture(), textureStorage)
            .setBlock(kExtraA, pattern(900, 1), BlockStorage::Compressed)
            .setBlock(kExtraB, pattern(700, 2))
            .setRoomSize(kExtraB, 1000)
            .setBlock(kLevel + 1, pattern(64, 3)); // a neighbour that must stay untouched
        return builder;
    }

    Bytes store(const ArchiveWriter& builder) const {
        Bytes file = builder.build();
        dm::fixtures::writeFileBytes(path, file);
        return file;
    }

    dm::Status load() {
        // The directory is read first, because loadLevelBlocks takes it and may update it.
        if (dm::Status read = dm::readArchiveDirectory(path, directory); !read.ok())
            return read;
        return dm::loadLevelBlocks(path, dm::fixtures::readFileBytes(path).size(), kLevel,
                                   directory, memory->buffers());
    }

    dm::Status save() { return dm::writeLevelBlocks(path, kLevel, directory, memory->buffers()); }
    Bytes fileBytes() const { return dm::fixtures::readFileBytes(path); }

    std::filesystem::path directoryPath_;
    std::string path;
    dm::ArkDirectory directory;
    // The group buffers are held on the heap. The level block alone is 31752 bytes.
    std::unique_ptr<GroupMemory> memory = std::make_unique<GroupMemory>();
};

TEST_F(LevelBlocksIo, UncompressedLevelIsWrittenBackInPlaceWithExtraBlocksAsStored) {
    // With both blocks raw, every block stays where it was read.
    const Bytes original = store(archive(BlockStorage::Raw, BlockStorage::Raw));
    ASSERT_TRUE(load().ok());
    // Extra blocks are loaded as stored. Block A keeps its compressed form and data size, and
    // block B keeps its room of 1000 bytes.
    EXPECT_TRUE(memory->extraA.compressed);
    EXPECT_EQ(memory->extraA.dataSize, ArchiveWriter::entryIn(original, kExtraA).dataSize);
    EXPECT_EQ(memory->extraB.roomSize, 1000);

    memory->levelBlock[100] ^= 0xFF;
    memory->textureMap[5] ^= 0xFF;
    // Only the two flipped bytes may differ after the save: one byte in the level block and one in
    // the texture map, each at its offset in the file.
    ASSERT_TRUE(save().ok());

    Bytes expected = original;
    expected[static_cast<std::size_t>(ArchiveWriter::entryIn(original, kLevel).offset) + 100] ^=
        0xFF;
    expected[static_cast<std::size_t>(ArchiveWriter::entryIn(original, kTexture).offset) + 5] ^=
        0xFF;
    EXPECT_EQ(fileBytes(), expected); // same size, header bytes, flags and extra blocks included
}

TEST_F(LevelBlocksIo, CompressedLevelBlockMovesBehindTheEndTextureStays) {
    const Bytes original = store(archive(BlockStorage::Compressed, BlockStorage::Raw));
    const auto size = static_cast<std::int32_t>(original.size());
    ASSERT_TRUE(load().ok());
    // On load, the compressed level block's entry is replaced by a raw one placed one byte past
    // the file's end, with flags 5 and both sizes 31752.
    EXPECT_EQ(directory.blockEntry(kLevel), (BlockEntry{size + 1, 5, 31752, 31752}));
    EXPECT_EQ(directory.blockEntry(kTexture), ArchiveWriter::entryIn(original, kTexture));

    ASSERT_TRUE(save().ok());
    const Bytes file = fileBytes();
    // The file grows by one zero byte plus the raw level block. The raw texture map is rewritten
    // in place.
    ASSERT_EQ(file.size(), original.size() + 1 + 31752);
    EXPECT_EQ(file[original.size()], 0);
    EXPECT_EQ(slice(file, original.size() + 1, 31752), sampleLevel());
    EXPECT_EQ(slice(file,
                    static_cast<std::size_t>(ArchiveWriter::entryIn(original, kTexture).offset),
                    134),
              sampleTexture());
}

TEST_F(LevelBlocksIo, BothCompressedMoveBehindTheEndAndRepeatedSavesDoNotGrow) {
    const Bytes original = store(archive(BlockStorage::Compressed, BlockStorage::Compressed));
    const auto size = static_cast<std::int32_t>(original.size());
    ASSERT_TRUE(load().ok());
    EXPECT_EQ(directory.blockEntry(kLevel), (BlockEntry{size + 1, 5, 31752, 31752}));
    // The texture map follows right behind the level block, at size + 1 + 31752.
    EXPECT_EQ(directory.blockEntry(kTexture), (BlockEntry{size + 31753, 5, 134, 134}));

    ASSERT_TRUE(save().ok());
    const Bytes once = fileBytes();
    // The save adds 1 + 31752 + 134 = 31887 bytes, and the header bytes stay as they were.
    ASSERT_EQ(once.size(), original.size() + 31753 + 134);
    EXPECT_EQ(slice(once, original.size() + 31753, 134), sampleTexture());
    EXPECT_EQ(slice(once, 4, 2), (Bytes{0xAB, 0xCD}));

    ASSERT_TRUE(save().ok());
    // After the first save both blocks are raw at their new places, so a second save writes in
    // place and the file does not grow.
    EXPECT_EQ(fileBytes(), once);
}

TEST_F(LevelBlocksIo, TruncatedBlockReadsAsFarAsTheFileGoes) {
    Bytes file = archive(BlockStorage::Raw, BlockStorage::Raw).build();
    const auto extraB = static_cast<std::size_t>(ArchiveWriter::entryIn(file, kExtraB).offset);
    // The file is cut 400 bytes into extra block B, which holds 700 bytes of data.
    file.resize(extraB + 400);
    dm::fixtures::writeFileBytes(path, file);
    memory->extraB.bytes.fill(0xEE);

    ASSERT_TRUE(load().ok());
    // The data size stays at 700 as the directory says, though only 400 bytes could be read.
    EXPECT_EQ(memory->extraB.dataSize, 700);
    EXPECT_EQ(slice(Bytes(memory->extraB.bytes.begin(), memory->extraB.bytes.end()), 0, 401), [] {
        Bytes expected = slice(pattern(700, 2), 0, 400);
        // The byte right after the 400 read bytes still holds the 0xEE fill, so nothing was
        // written past what the file held.
        expected.push_back(0xEE);
        return expected;
    }());
}

TEST_F(LevelBlocksIo, RefusesLevelsThatCannotBeHeldAndChangesNothing) {
    struct Case {
        const char* name;
        std::int32_t block;
        dm::BlockTable table;
        std::int32_t value;
        const char* reason;
    };
    // Block 83 is level 3's texture map. The extra blocks have different limits: 4096 bytes for A
    // and 32768 for B.
    const Case cases[] = {
        {"compressed size above the packed buffer", kLevel, dm::BlockTable::DataSizes, 40000,
         "block 3 of level 3 has a stored size of 40000 bytes, outside 0 to 32768"},
        {"negative compressed size", kTexture, dm::BlockTable::DataSizes, -1, "size of -1 bytes"},
        {"extra block A above 4096", kExtraA, dm::BlockTable::DataSizes, 4097, "outside 0 to 4096"},
        {"extra block B above 32768", kExtraB, dm::BlockTable::DataSizes, 32769,
         "outside 0 to 32768"},
        {"texture map inside the directory", kTexture, dm::BlockTable::Offsets, 0,
         "block 83 of level 3 starts at offset 0, inside the directory"},
        {"level block behind the end", kLevel, dm::BlockTable::Offsets, 9000000,
         "behind the end of the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(archive(BlockStorage::Compressed, BlockStorage::Compressed)
                  .overrideEntry(c.block, c.table, c.value));
        ASSERT_TRUE(dm::readArchiveDirectory(path, directory).ok());
        // A refused load must leave both the directory and the level block buffer as they were.
        // Both are captured here.
        const dm::ArkDirectory before = directory;
        // The fill makes any partial copy into the buffer visible.
        memory->levelBlock.fill(0x11);
        const auto previous = memory->levelBlock;

        const dm::Status status =
            dm::loadLevelBlocks(path, fileBytes().size(), kLevel, directory, memory->buffers());
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.message().find(path), std::string::npos);
        EXPECT_NE(status.message().find(c.reason), std::string::npos) << status.message();
        EXPECT_EQ(directory, before);
        EXPECT_EQ(memory->levelBlock, previous);
    }
}

// A save writes every block that stays in place over its old bytes, so blocks sharing bytes would
// overwrite each other: such a level is refused when it is opened.
TEST_F(LevelBlocksIo, RefusesLevelsWhoseBlocksOverlapInTheFile) {
    struct Case {
        const char* name;
        BlockStorage levelStorage;
        std::int32_t block;
        std::int32_t after;    // the block is moved to this block's offset …
        std::int32_t distance; // … plus this many bytes
        const char* reason;    // empty: the level opens
    };
    const Case cases[] = {
        {"texture map on the last byte of a raw level block", BlockStorage::Raw, kTexture, kLevel,
         31751, "blocks 3 and 83 of level 3 overlap in the file"},
        {"texture map right behind a raw level block", BlockStorage::Raw, kTexture, kLevel, 31752,
         ""},
        {"extra block B inside extra block A", BlockStorage::Raw, kExtraB, kExtraA, 10,
         "blocks 163 and 243 of level 3 overlap"},
        {"extra block A on the stored bytes of a compressed level block", BlockStorage::Compressed,
         kExtraA, kLevel, 0, "blocks 3 and 163 of level 3 overlap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // `plain` gives the offsets before the override, so the moved offset is computed from the
        // real layout.
        const Bytes plain = archive(c.levelStorage, BlockStorage::Raw).build();
        const Bytes original =
            store(archive(c.levelStorage, BlockStorage::Raw)
                      .overrideEntry(c.block, dm::BlockTable::Offsets,
                                     ArchiveWriter::entryIn(plain, c.after).offset + c.distance));
        ASSERT_TRUE(dm::readArchiveDirectory(path, directory).ok());
        const dm::ArkDirectory before = directory;
        memory->textureMap.fill(0x22);
        const auto previous = memory->textureMap;

        const dm::Status status =
            dm::loadLevelBlocks(path, original.size(), kLevel, directory, memory->buffers());
        if (std::string(c.reason).empty()) {
            EXPECT_TRUE(status.ok()) << status.message();
            continue;
        }
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.message().find(c.reason), std::string::npos) << status.message();
        EXPECT_EQ(directory, before);
        EXPECT_EQ(memory->textureMap, previous);
        // The file itself must not change on a refused load.
        EXPECT_EQ(fileBytes(), original);
    }
}

// The first and third cases fail on the level number, and the second on its highest block, 70 +
// 240 = 310. A save of such a level is refused as well.
TEST_F(LevelBlocksIo, RefusesLevelsWhoseBlocksLieOutsideTheDirectory) {
    const struct {
        std::int32_t blockCount;
        std::int32_t level;
        const char* reason;
    } cases[] = {
        {8, 3, "it has no level 3 (its levels are 0 to 1)"},
        {300, 70, "level 70 needs blocks up to 310, but the archive has 300"},
        {3, 0, "it has no level 0 (it has no levels)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        store(ArchiveWriter(c.blockCount));
        ASSERT_TRUE(dm::readArchiveDirectory(path, directory).ok());
        const dm::Status status =
            dm::loadLevelBlocks(path, fileBytes().size(), c.level, directory, memory->buffers());
        EXPECT_NE(status.message().find(c.reason), std::string::npos) << status.message();
        EXPECT_FALSE(dm::writeLevelBlocks(path, c.level, directory, memory->buffers()).ok());
    }
}

TEST_F(LevelBlocksIo, RefusesToWriteABlockOverTheDirectory) {
    const Bytes original = store(archive(BlockStorage::Raw, BlockStorage::Raw));
    ASSERT_TRUE(load().ok());
    // Offset 10 lies inside the 5126-byte directory, which a load would refuse. The save checks it
    // again because the directory is set after the load.
    directory.setEntry(dm::BlockTable::Offsets, kTexture, 10);
    const dm::Status status = save();
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find("block 83 of level 3 would overwrite the directory"),
              std::string::npos)
        << status.message();
    EXPECT_EQ(fileBytes(), original);
}

TEST_F(LevelBlocksIo, SaveThatFailsMidwayLeavesTheArchiveAsItWas) {
    const Bytes original = store(archive(BlockStorage::Compressed, BlockStorage::Compressed));
    ASSERT_TRUE(load().ok());
    dm::Status status = dm::Status::success();
    {
        // The new file would be 31887 bytes longer; the write stops after 1000 of them.
        dm::fixtures::FileSizeLimit limit(original.size() + 1000);
        status = save();
    }
    ASSERT_FALSE(status.ok());
    // The message carries the system's text for a write past the file size limit.
    EXPECT_NE(status.message().find("Cannot write \"" + path + "\": File too large"),
              std::string::npos)
        << status.message();
    EXPECT_EQ(fileBytes(), original);
    // Only the archive is left in the test's directory. No extra file stays behind after the
    // failed save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directoryPath_), {}), 1);
}

// Levels 2 and 3 raw (level 2's level block as the case says) with a raw extra block A of level 2,
// and an unused level 4 that has a texture map; one directory offset is then moved so that blocks
// of different levels share bytes.
class SharedBlocks : public LevelBlocksIo {
  protected:
    // The sharing vectors hold what saveLevelBlocks reports in movedAwayFrom when the given level
    // is saved: the other levels whose bytes it shared.
    struct Case {
        const char* name;
        BlockStorage level2Storage;
        std::int32_t block;    // this block's offset is moved to …
        std::int32_t onto;     // … this block's offset …
        std::int32_t distance; // … plus this many bytes
        std::vector<std::int32_t> sharingOfLevel3;
        std::vector<std::int32_t> sharingOfLevel2;
    };

    // Level 2 gets extra block A at 162 and a texture map at 82. Level 3 gets a patterned level
    // block and the sample texture map. Block 84 gives level 4 a texture map but no level block.
    Bytes store(const Case& c) const {
        ArchiveWriter builder(320);
        builder.setLevel(2, sampleLevel(), pattern(134, 4), c.level2Storage)
            .setBlock(162, pattern(900, 5))
            .setLevel(3, pattern(dm::kLevelBlockSize, 6), sampleTexture())
            .setBlock(84, pattern(134, 7));
        const Bytes plain = builder.build();
        return LevelBlocksIo::store(
            builder.overrideEntry(c.block, dm::BlockTable::Offsets,
                                  ArchiveWriter::entryIn(plain, c.onto).offset + c.distance));
    }

    // Level `level` as the file holds it, read through its directory.
    std::unique_ptr<GroupMemory> readBack(std::int32_t level) const {
        // A fresh directory read from the file shows the level as stored. The fixture's
        // `directory` may already hold placements made by a load.
        dm::ArkDirectory fileDirectory;
        auto read = std::make_unique<GroupMemory>();
        EXPECT_TRUE(dm::readArchiveDirectory(path, fileDirectory).ok());
        const dm::Status status =
            dm::loadLevelBlocks(path, fileBytes().size(), level, fileDirectory, read->buffers());
        EXPECT_TRUE(status.ok()) << status.message();
        return read;
    }
};

TEST_F(SharedBlocks, SaveMovesALevelOffBytesThatAnotherLevelUses) {
    const Case cases[] = {
        {"level blocks at the same offset", BlockStorage::Raw, 3, 2, 0, {2}, {3}},
        {"level block 1000 bytes into a raw level block", BlockStorage::Raw, 3, 2, 1000, {2}, {3}},
        {"raw level block on a compressed one", BlockStorage::Compressed, 3, 2, 0, {2}, {}},
        {"raw level block 10 bytes into a compressed one",
         BlockStorage::Compressed,
         3,
         2,
         10,
         {2},
         {}},
        {"texture maps partly overlapping", BlockStorage::Raw, 83, 82, 100, {2}, {3}},
        {"an extra block over the texture map", BlockStorage::Raw, 162, 83, 50, {2}, {}},
        {"level blocks that only touch", BlockStorage::Raw, 3, 2, 31752, {}, {}},
        {"an unused level's texture map on the level block", BlockStorage::Raw, 84, 3, 0, {}, {}},
    };
    // Each case saves level 3 and level 2 in turn. The file is rewritten each time, so both rounds
    // start from the same bytes, and 5 − saved names the other level.
    for (const Case& c : cases)
        for (const std::int32_t saved : {3, 2}) {
            SCOPED_TRACE(std::string(c.name) + ", saving level " + std::to_string(saved));
            const std::int32_t other = 5 - saved;
            const auto size = static_cast<std::int32_t>(store(c).size());
            const auto otherBefore = readBack(other);
            // Fresh buffers keep the previous round's flipped bytes from leaking into this load.
            memory = std::make_unique<GroupMemory>();
            ASSERT_TRUE(dm::readArchiveDirectory(path, directory).ok());
            ASSERT_TRUE(dm::loadLevelBlocks(path, size, saved, directory, memory->buffers()).ok());
            const dm::ArkDirectory loaded = directory;
            // Every byte changes, so a write over shared bytes shows wherever they lie.
            for (std::uint8_t& byte : memory->levelBlock)
                byte ^= 0x5A;
            for (std::uint8_t& byte : memory->textureMap)
                byte ^= 0x5A;

            const dm::LevelSave save =
                dm::saveLevelBlocks(path, saved, size, directory, memory->buffers());
            ASSERT_TRUE(save.status.ok()) << save.status.message();
            const std::vector<std::int32_t>& sharing =
                saved == 3 ? c.sharingOfLevel3 : c.sharingOfLevel2;
            EXPECT_EQ(save.movedAwayFrom, sharing);
            // With a compressed level 2, saving level 2 reports no sharing. Its load has already
            // moved the level block behind the end, away from level 3's bytes.
            if (sharing.empty()) {
                EXPECT_EQ(directory, loaded); // saved where it was read, as always
            } else {
                // A moved level lands behind the end exactly as a compressed one does on load: the
                // level block at size + 1 and the texture map at size + 31753. The file grows by 1
                // + 31752 + 134 = 31887 bytes.
                EXPECT_EQ(directory.blockEntry(saved), (BlockEntry{size + 1, 5, 31752, 31752}));
                EXPECT_EQ(directory.blockEntry(saved + 80),
                          (BlockEntry{size + 31753, 5, 134, 134}));
                EXPECT_EQ(fileBytes().size(), static_cast<std::size_t>(size) + 31887);
            }
            // The other level must read back unchanged, and the saved level must read back as it
            // stands in memory.
            EXPECT_TRUE(*readBack(other) == *otherBefore);
            EXPECT_TRUE(*readBack(saved) == *memory);
        }
}

struct PlacementCase {
    const char* name;
    std::int32_t extraASize;
    bool extraACompressed;
    std::int32_t extraBSize;
    bool extraBCompressed;
    BlockEntry expectedA;
    BlockEntry expectedB;
};

TEST(BlockPlacement, SaveAsPutsTheFourBlocksBehindTheEnd) {
    // The extra blocks follow the texture map at s + 1 + 31752 + 134 = s + 31887. Block B comes
    // right after block A's data, at s + 31887 + 100. If block A is absent, block B takes its
    // place.
    constexpr std::int32_t s = 50000;
    const PlacementCase cases[] = {
        {"no extra blocks", 0, false, 0, false, {0, 5, 0, 0}, {0, 5, 0, 0}},
        {"both extra blocks",
         100,
         true,
         50,
         false,
         {s + 31887, 7, 100, 200},
         {s + 31987, 5, 50, 200}},
        {"only extra block B", 0, false, 70, true, {0, 5, 0, 0}, {s + 31887, 7, 70, 200}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        dm::ArkDirectory directory;
        directory.assign(320, ArchiveWriter(320).build());
        auto memory = std::make_unique<GroupMemory>();
        memory->extraA = {{}, c.extraASize, 200, c.extraACompressed};
        memory->extraB = {{}, c.extraBSize, 200, c.extraBCompressed};
        dm::placeLevelAtEnd(directory, 10, s, memory->extraA, memory->extraB);
        // The level block is placed raw with flags 5, the texture map with flags 1. Each extra
        // block keeps its data size and its room of 200. A compressed one gets flags 7 and a raw
        // one flags 5, while an empty one gets the entry {0, 5, 0, 0}.
        EXPECT_EQ(directory.blockEntry(10), (BlockEntry{s + 1, 5, 31752, 31752}));
        EXPECT_EQ(directory.blockEntry(90), (BlockEntry{s + 31753, 1, 134, 134}));
        EXPECT_EQ(directory.blockEntry(170), c.expectedA);
        EXPECT_EQ(directory.blockEntry(250), c.expectedB);
    }
}

TEST(BlockPlacement, NewLevelHasNoExtraBlocks) {
    dm::ArkDirectory directory;
    directory.assign(320, ArchiveWriter(320).setBlock(167, Bytes(9, 1)).build());
    // The new level's blocks are placed from offset 1234, with the level block starting one byte
    // later, at 1235.
    dm::placeNewLevel(directory, 7, 1234);
    EXPECT_EQ(directory.blockEntry(7), (BlockEntry{1235, 5, 31752, 31752}));
    EXPECT_EQ(directory.blockEntry(87), (BlockEntry{1234 + 31753, 1, 134, 134}));
    // Block 167 held data before, yet a new level's extra blocks are cleared to {0, 5, 0, 0}.
    EXPECT_EQ(directory.blockEntry(167), (BlockEntry{0, 5, 0, 0}));
    EXPECT_EQ(directory.blockEntry(247), (BlockEntry{0, 5, 0, 0}));
}

} // namespace
