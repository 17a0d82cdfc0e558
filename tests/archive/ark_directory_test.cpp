/*
 * Checks that ArkDirectory keeps each entry at its fixed position in the directory bytes and
 * ignores positions past its buffer. Checks that readArchiveDirectory loads the count and the raw
 * directory bytes. It must also refuse short or inconsistent files with a message that names the
 * file in quotes, and a refused read must leave the caller's directory exactly as it was.
 */
#include "archive/archive_writer.h"
#include "archive/ark_directory.h"
#include "archive/read_archive_directory.h"
#include "common/little_endian.h"
#include "fixtures/files/scratch_directory.h"

#include <gtest/gtest.h>

namespace {

using dm::ArchiveWriter;
using Bytes = std::vector<std::uint8_t>;

TEST(ArkDirectory, EntriesLieAtTheirTablePositionsInPlace) {
    const Bytes file = ArchiveWriter(320).setHeaderBytes(0x12, 0x34).build();
    dm::ArkDirectory directory;
    directory.assign(320, file);

    // The flags table follows the offsets table, so the flags of block 5 in a 320-block directory
    // sit at 6 + 4·(320 + 5) = 1306.
    EXPECT_EQ(directory.entryPosition(dm::BlockTable::Flags, 5), 6u + 4 * (320 + 5));
    // The room-size table comes last, so the room size of the last block (319) ends the directory
    // at 6 + 16·320.
    EXPECT_EQ(directory.entryPosition(dm::BlockTable::RoomSizes, 319), 6u + 16 * 320 - 4);
    directory.setBlockEntry(7, {1000, 5, -2, 31752});
    EXPECT_EQ(directory.blockEntry(7), (dm::BlockEntry{1000, 5, -2, 31752}));
    // The third table starts 640 entries in, at 6 + 4·(640 + 7), which is where block 7's data
    // size of −2 is found.
    EXPECT_EQ(directory.directoryValue(6 + 4 * (640 + 7)), -2);
    // Values are stored little-endian. The second byte of offset 1000 is therefore 1000 >> 8 = 3.
    EXPECT_EQ(directory.bytes()[6 + 4 * 7 + 1], 1000 >> 8);
    EXPECT_EQ(directory.bytes()[4], 0x12);
    EXPECT_EQ(directory.bytes().size(), 6u + 16 * 320);
    EXPECT_TRUE(directory.isCompressed(8) == false);
    directory.setEntry(dm::BlockTable::Flags, 8, 7);
    // Being compressed is read from the flags value alone: 0 means raw and 7 means compressed.
    EXPECT_TRUE(directory.isCompressed(8));
}

TEST(ArkDirectory, PositionsPastTheBufferReadZeroAndAreNotWritten) {
    dm::ArkDirectory directory;
    // A four-byte value at capacity − 2 would run two bytes past the buffer. It is dropped whole,
    // and reading it gives 0.
    directory.setDirectoryValue(dm::kDirectoryCapacity - 2, -1);
    EXPECT_EQ(directory.directoryValue(dm::kDirectoryCapacity - 2), 0);
    // The dropped write must not change even the bytes that lie inside the buffer.
    EXPECT_EQ(directory, dm::ArkDirectory());
}

TEST(ReadArchiveDirectory, ReadsCountAndRawDirectoryBytes) {
    const auto dir = dm::fixtures::freshTestDirectory("read_directory");
    const auto path = (dir / "a.ark").string();
    const Bytes file = ArchiveWriter(324)
                           .setHeaderBytes(0xBE, 0xEF)
                           .setBlock(2, Bytes(50, 9))
                           .setFlags(2, 0x7FFF0001)
                           .build();
    dm::fixtures::writeFileBytes(path, file);

    dm::ArkDirectory directory;
    ASSERT_TRUE(dm::readArchiveDirectory(path, directory).ok());
    EXPECT_EQ(directory.blockCount(), 324);
    EXPECT_TRUE(std::equal(directory.bytes().begin(), directory.bytes().end(), file.begin()));
    // The only block lies right behind the 324-block directory. Flags with high bits set are kept
    // as written.
    EXPECT_EQ(directory.blockEntry(2), (dm::BlockEntry{6 + 16 * 324, 0x7FFF0001, 50, 50}));
}

TEST(ReadArchiveDirectory, RefusesWhatCannotBeHeldAndKeepsTheDirectory) {
    const auto dir = dm::fixtures::freshTestDirectory("refuse_directory");
    struct Case {
        const char* name;
        Bytes file;
        const char* reason;
    };
    const Bytes valid = ArchiveWriter(320).build();
    // ArchiveWriter(320) with no blocks is exactly its 5126-byte directory. Cutting one byte
    // leaves a file of 5125 bytes, too short to hold the directory.
    const Case cases[] = {
        {"too short for a count", {1, 0, 0}, "too short"},
        {"count above 640", ArchiveWriter(8).overrideBlockCount(641).build(),
         "641 is outside 0 to 640"},
        {"negative count", ArchiveWriter(8).overrideBlockCount(-3).build(), "-3 is outside"},
        {"directory longer than the file", Bytes(valid.begin(), valid.end() - 1),
         "directory of 5126 bytes is longer than the file (5125 bytes)"},
    };

    dm::ArkDirectory before;
    before.assign(320, ArchiveWriter(320).setBlock(0, Bytes(4, 1)).build());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = (dir / "bad.ark").string();
        dm::fixtures::writeFileBytes(path, c.file);
        // Every case starts from a copy of `before`, which holds a non-default block 0. A failed
        // read that reset or partly filled the directory would therefore show up.
        dm::ArkDirectory directory = before;
        const dm::Status status = dm::readArchiveDirectory(path, directory);
        ASSERT_FALSE(status.ok());
        // The message quotes the path of the file.
        EXPECT_NE(status.message().find("\"" + path + "\""), std::string::npos) << status.message();
        EXPECT_NE(status.message().find(c.reason), std::string::npos) << status.message();
        EXPECT_EQ(directory, before);
    }

    dm::ArkDirectory directory = before;
    const dm::Status missing = dm::readArchiveDirectory((dir / "none.ark").string(), directory);
    // For a file that cannot be opened, the message carries the system's error text.
    EXPECT_NE(missing.message().find("No such file"), std::string::npos) << missing.message();
    EXPECT_EQ(directory, before);
}

} // namespace
