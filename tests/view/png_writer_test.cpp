/*
 * Tests the PNG writer by decoding its output with libpng. Pixels and the 8-bit RGB format must
 * survive, equal pictures must give equal bytes, and flat areas must compress. writePng must
 * report a failure with the path and the system's reason, and an empty picture must leave the
 * existing file alone.
 */
#include "png_reading.h"
#include "view/png_writer.h"

#include "fixtures/files/scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::vector<std::uint8_t> encoded(const dm::RgbSurface& picture) {
    std::vector<std::uint8_t> file;
    // An encoder error is recorded as a test failure, but the test goes on.
    EXPECT_TRUE(dm::encodePng(picture, file).ok());
    return file;
}

dm::RgbSurface gradient(int width, int height) {
    dm::RgbSurface picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                              static_cast<std::uint8_t>(x ^ y)});
    return picture;
}

TEST(PngWriter, DecodesToTheSamePixelsAs8BitRgb) {
    dm::RgbSurface tiny(3, 2, {10, 20, 30});
    tiny.setPixel(0, 0, {255, 0, 0});
    tiny.setPixel(2, 1, {0, 0, 255});
    for (const dm::RgbSurface& picture :
         {tiny, dm::RgbSurface(1, 1, {1, 2, 3}), gradient(300, 257)}) {
        const dm::test::DecodedPng png = dm::test::decodePng(encoded(picture));
        EXPECT_TRUE(png.eightBitRgb);
        EXPECT_TRUE(dm::test::samePixels(png, picture));
    }
    EXPECT_EQ(encoded(gradient(300, 257)), encoded(gradient(300, 257)))
        << "the same picture gives the same bytes";
}

TEST(PngWriter, CompressesFlatAreas) {
    // Stored uncompressed, 768 × 768 RGB pixels take 1.7 MB.
    dm::RgbSurface picture(768, 768, {15, 240, 0});
    picture.fillRect(100, 100, 400, 300, {0, 0, 0});
    const std::vector<std::uint8_t> file = encoded(picture);
    EXPECT_LT(file.size(), 10'000u);
    EXPECT_TRUE(dm::test::samePixels(dm::test::decodePng(file), picture));
}

TEST(PngWriter, WritesTheFileOrNamesItAndTheReason) {
    const auto directory = dm::fixtures::freshTestDirectory("png_writer");
    const dm::RgbSurface picture(4, 4, {1, 2, 3});
    const std::string path = (directory / "map.png").string();
    ASSERT_TRUE(dm::writePng(path, picture).ok());
    EXPECT_EQ(dm::fixtures::readFileBytes(path), encoded(picture));

    const std::string missing = (directory / "no such folder" / "map.png").string();
    const dm::Status failed = dm::writePng(missing, picture);
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.message().find(missing), std::string::npos) << failed.message();
    EXPECT_NE(failed.message().find("No such file or directory"), std::string::npos)
        << failed.message();

    // An empty surface is refused with a message that names the path. The map.png written above
    // keeps its bytes.
    const dm::Status empty = dm::writePng(path, dm::RgbSurface{});
    EXPECT_EQ(empty.message(), "Cannot write \"" + path + "\": the picture is empty");
    EXPECT_EQ(dm::fixtures::readFileBytes(path), encoded(picture)) << "file kept";
    std::filesystem::remove_all(directory);
}

} // namespace
