/*
 * Tests the little-endian byte helpers and the file helpers. A failed editFileSafely must leave
 * the file untouched, and readWholeFile must return every byte for sizes around its block size and
 * nothing for a missing file.
 */
#include "common/little_endian.h"
#include "common/safe_file.h"
#include "fixtures/files/scratch_directory.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(LittleEndian, ReadsAndWritesIndependentOfHostOrder) {
    std::array<std::uint8_t, 8> bytes{};
    // -2 is 0xFFFFFFFE, stored low byte first at offsets 1 to 4, so byte 1 is 0xFE and bytes 2 to
    // 4 are 0xFF; the u16 at offset 5 lies just after it.
    dm::writeI32(bytes, 1, -2);
    dm::writeU16(bytes, 5, 0xBEEF);
    EXPECT_EQ(bytes[1], 0xFE);
    EXPECT_EQ(bytes[3], 0xFF);
    EXPECT_EQ(dm::readI32(bytes, 1), -2);
    EXPECT_EQ(dm::readU16(bytes, 5), 0xBEEF);
    EXPECT_EQ(bytes[5], 0xEF);
}

TEST(SafeFile, FailedEditLeavesFileAsItWas) {
    const auto dir = dm::fixtures::freshTestDirectory("common_edit");
    const auto file = (dir / "data.bin").string();
    ASSERT_TRUE(dm::replaceFileContents(file, {1, 2, 3}).ok());

    // The edit changes the buffer before failing, so an unchanged file shows the change was never
    // written.
    const dm::Status status = dm::editFileSafely(file, [](std::vector<std::uint8_t>& bytes) {
        bytes[0] = 7;
        return dm::Status::failure("stopped midway");
    });
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.message(), "stopped midway");
    EXPECT_EQ(*dm::readWholeFile(file), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(SafeFile, WholeFileReadGivesEveryByteWhateverTheSize) {
    const auto dir = dm::fixtures::freshTestDirectory("common_read");
    const auto file = (dir / "data.bin").string();
    // Sizes around the reads' block of 64 KB, with bytes that differ from place to place.
    for (const std::size_t size : {0UL, 1UL, 65535UL, 65536UL, 65537UL, 200000UL}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> bytes(size);
        // The i / 256 term shifts the pattern every 256 bytes, so a block placed at the wrong
        // offset would not match.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
        ASSERT_TRUE(dm::replaceFileContents(file, bytes).ok());
        EXPECT_EQ(dm::readWholeFile(file), bytes);
    }
    EXPECT_EQ(dm::readWholeFile((dir / "missing.bin").string()), std::nullopt);
}

} // namespace
