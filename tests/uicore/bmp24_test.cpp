/*
 * Tests a reader of uncompressed 24-bit BMP files that returns a surface of a requested size, or
 * no value for any other file. bmp24 builds a valid file byte by byte, and written stores it at
 * one path in a directory of the process's own. Each damage case changes one field or the length
 * before reading, and every damaged file must be refused.
 */
#include "common/little_endian.h"
#include "fixtures/files/scratch_directory.h"
#include "uicore/bmp24.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace {

// An uncompressed 24-bit BMP of width × height, bottom row first, pixel (x, y) = (x, y, 7).
std::vector<std::uint8_t> bmp24(int width, int height) {
    // Rows are padded to whole 4-byte words: width 5 needs 15 bytes, stored as 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // The first 54 bytes are the 14-byte file header and the 40-byte info header. The vector
    // starts zeroed, so the compression field at 30 reads 0, meaning uncompressed.
    std::vector<std::uint8_t> file(54 + rowBytes * static_cast<std::size_t>(height));
    file[0] = 'B';
    file[1] = 'M';
    dm::writeU32(file, 2, static_cast<std::uint32_t>(file.size()));
    dm::writeU32(file, 10, 54);
    dm::writeU32(file, 14, 40);
    dm::writeI32(file, 18, width);
    // A positive height means the rows are stored bottom row first.
    dm::writeI32(file, 22, height);
    dm::writeU16(file, 26, 1);
    dm::writeU16(file, 28, 24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Image row y is stored at file row height − 1 − y, so row 0 comes last in the file.
            const std::size_t at = 54 + rowBytes * static_cast<std::size_t>(height - 1 - y) +
                                   static_cast<std::size_t>(x) * 3;
            file[at] = 7; // blue, green, red
            file[at + 1] = static_cast<std::uint8_t>(y);
            file[at + 2] = static_cast<std::uint8_t>(x);
        }
    return file;
}

// A directory of the process's own: the tests of this program run side by side as processes.
std::string written(const std::vector<std::uint8_t>& bytes) {
    // The static directory is made once per process, and each call overwrites the same file.
    static const std::filesystem::path directory = dm::fixtures::freshTestDirectory("ui_bmp24");
    const std::filesystem::path path = directory / "picture.bmp";
    dm::fixtures::writeFileBytes(path, bytes);
    return path.string();
}

TEST(Bmp24, ReadsEveryPixelIntoTheSurfaceAndPadsWithBlack) {
    // A 5 × 3 file read into a 6 × 4 surface leaves column 5 and row 3 as padding.
    const auto surface = dm::readBmp24(written(bmp24(5, 3)), 6, 4);
    ASSERT_TRUE(surface.has_value());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(surface->pixel(x, y),
                      (dm::Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7}));
    EXPECT_EQ(surface->pixel(5, 0), dm::Rgb{});
    EXPECT_EQ(surface->pixel(0, 3), dm::Rgb{});
}

TEST(Bmp24, LeavesEveryOtherOrDamagedFileToTheToolkit) {
    // In "a height no file holds" the rows would need far more bytes than the file has. In "pixels
    // inside the header" the offset of 20 points before the 54-byte header ends. In "header only"
    // the file stops within the info header.
    const std::vector<std::pair<const char*, std::function<void(std::vector<std::uint8_t>&)>>>
        damages{
            {"pixel rows cut short", [](auto& file) { file.resize(file.size() - 1); }},
            {"16 bits a pixel", [](auto& file) { dm::writeU16(file, 28, 16); }},
            {"compressed", [](auto& file) { dm::writeU32(file, 30, 1); }},
            {"no width", [](auto& file) { dm::writeI32(file, 18, 0); }},
            {"no height", [](auto& file) { dm::writeI32(file, 22, 0); }},
            {"a height no file holds", [](auto& file) { dm::writeI32(file, 22, 0x7FFFFFFF); }},
            {"pixels inside the header", [](auto& file) { dm::writeU32(file, 10, 20); }},
            {"pixels beyond the end", [](auto& file) { dm::writeU32(file, 10, 0xFFFFFFF0u); }},
            {"not BM", [](auto& file) { file[1] = 'A'; }},
            {"header only", [](auto& file) { file.resize(30); }},
        };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        std::vector<std::uint8_t> file = bmp24(4, 4);
        damage(file);
        EXPECT_FALSE(dm::readBmp24(written(file), 4, 4).has_value());
    }
    // A file that cannot be opened also gives no value rather than an error.
    EXPECT_FALSE(dm::readBmp24("/nonexistent/dm_bmp24.bmp", 4, 4).has_value());
}

} // namespace
