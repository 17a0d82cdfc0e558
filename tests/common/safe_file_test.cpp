#include "common/little_endian.h"
#include "common/safe_file.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <sys/stat.h>

namespace {

std::filesystem::path freshDirectory(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("dm_common_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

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

TEST(SafeFile, ReplaceKeepsPermissionsAndLeavesNoTemporary) {
    const auto dir = freshDirectory("replace");
    const auto file = (dir / "data.bin").string();
    ASSERT_TRUE(dm::replaceFileContents(file, {1, 2, 3}).ok());
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);

    ASSERT_TRUE(dm::replaceFileContents(file, {9}).ok());
    EXPECT_EQ(*dm::readWholeFile(file), std::vector<std::uint8_t>{9});
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST(SafeFile, FailedEditLeavesFileAsItWas) {
    const auto dir = freshDirectory("edit");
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

TEST(SafeFile, ReportsUnwritableDirectoryWithFileName) {
    const dm::Status status = dm::replaceFileContents("/nonexistent-dir/x.bin", {1});
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find("/nonexistent-dir/x.bin"), std::string::npos);
    EXPECT_NE(status.message().find("No such file"), std::string::npos);
}

} // namespace
