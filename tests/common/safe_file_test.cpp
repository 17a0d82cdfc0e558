#include "common/little_endian.h"
#include "common/safe_file.h"
#include "fixtures/files/scratch_directory.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(LittleEndian, ReadsAndWritesIndependentOfHostOrder) {
    std::array<std::uint8_t, 8> bytes{};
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

    const dm::Status status = dm::editFileSafely(file, [](std::vector<std::uint8_t>& bytes) {
        bytes[0] = 7;
        return dm::Status::failure("stopped midway");
    });
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.message(), "stopped midway");
    EXPECT_EQ(*dm::readWholeFile(file), (std::vector<std::uint8_t>{1, 2, 3}));
}

} // namespace
