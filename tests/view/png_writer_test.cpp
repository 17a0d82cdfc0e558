#include "png_reading.h"
#include "view/png_checksums.h"
#include "view/png_writer.h"

#include "fixtures/level/test_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(PngChecksums, MatchTheirPublishedCheckValues) {
    EXPECT_EQ(dm::crc32(bytesOf("123456789")), 0xCBF43926u);
    EXPECT_EQ(dm::crc32(bytesOf("IEND")), 0xAE426082u);
    EXPECT_EQ(dm::crc32({}), 0u);
    EXPECT_EQ(dm::adler32(bytesOf("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(dm::adler32({}), 1u);
    // Long runs of 0xFF make both sums wrap their modulus many times.
    EXPECT_EQ(dm::adler32(std::vector<std::uint8_t>(100000, 0xFF)), 0x149A302Cu);
}

// Filter byte 0, then red, green, blue per pixel, row after row.
std::vector<std::uint8_t> expectedScanlines(const dm::RgbSurface& picture) {
    std::vector<std::uint8_t> rows;
    for (int y = 0; y < picture.height(); ++y) {
        rows.push_back(0);
        for (int x = 0; x < picture.width(); ++x) {
            const dm::Rgb c = picture.pixel(x, y);
            rows.insert(rows.end(), {c.red, c.green, c.blue});
        }
    }
    return rows;
}

TEST(PngWriter, WritesATinyPictureAsSignatureHeaderStoredDataAndEnd) {
    dm::RgbSurface picture(3, 2, {10, 20, 30});
    picture.setPixel(0, 0, {255, 0, 0});
    picture.setPixel(2, 1, {0, 0, 255});
    const std::vector<std::uint8_t> file = dm::encodePng(picture);
    const dm::test::DecodedPng png = dm::test::decodePng(file);
    EXPECT_EQ(png.width, 3u);
    EXPECT_EQ(png.height, 2u);
    EXPECT_EQ(png.storedBlocks, 1);
    EXPECT_EQ(png.scanlines, (std::vector<std::uint8_t>{0, 255, 0,  0,  10, 20, 30, 10, 20, 30, //
                                                        0, 10,  20, 30, 10, 20, 30, 0,  0,  255}));
    // The smallest possible stream: signature, three chunks, one block.
    EXPECT_EQ(file.size(), 8u + (12 + 13) + (12 + 2 + 5 + 20 + 4) + 12);
}

TEST(PngWriter, SplitsLargePicturesIntoStoredBlocksOfAtMost65535Bytes) {
    // 120 rows of 1 + 600 bytes: 72120 bytes, one full block and the rest.
    dm::RgbSurface picture(200, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            picture.setPixel(x, y,
                             {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                              static_cast<std::uint8_t>(x ^ y)});
    const std::vector<std::uint8_t> file = dm::encodePng(picture);
    const dm::test::DecodedPng png = dm::test::decodePng(file);
    EXPECT_EQ(png.width, 200u);
    EXPECT_EQ(png.height, 120u);
    EXPECT_EQ(png.storedBlocks, 2);
    EXPECT_EQ(png.scanlines, expectedScanlines(picture));
    EXPECT_EQ(file, dm::encodePng(picture)) << "the same picture gives the same bytes";
}

TEST(PngWriter, WritesTheFileOrNamesItAndTheReason) {
    const auto directory = dm::fixtures::freshTestDirectory("png_writer");
    const dm::RgbSurface picture(4, 4, {1, 2, 3});
    const std::string path = (directory / "map.png").string();
    ASSERT_TRUE(dm::writePng(path, picture).ok());
    EXPECT_EQ(dm::fixtures::readFileBytes(path), dm::encodePng(picture));

    const std::string missing = (directory / "no such folder" / "map.png").string();
    const dm::Status failed = dm::writePng(missing, picture);
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.message().find(missing), std::string::npos) << failed.message();
    EXPECT_NE(failed.message().find("No such file or directory"), std::string::npos)
        << failed.message();

    const dm::Status empty = dm::writePng(path, dm::RgbSurface{});
    EXPECT_FALSE(empty.ok());
    EXPECT_EQ(dm::fixtures::readFileBytes(path), dm::encodePng(picture)) << "file kept";
    std::filesystem::remove_all(directory);
}

} // namespace
