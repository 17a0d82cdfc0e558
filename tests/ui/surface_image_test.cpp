/*
 * Tests for turning an RGB surface into a toolkit image and for loading a start picture from a BMP
 * file into a surface of a chosen size. The first test shows that the image and the surface share
 * one word buffer, so later drawing on the surface shows in the image. The start-picture tests
 * write BMP files, either with the toolkit or by rewriting a file's bytes, then load them at a
 * given width and height and compare pixels. Where the picture does not reach, the surface is
 * black. When a file cannot be read, the result is a plain black surface and a message naming the
 * path. The last test runs a case-insensitive pattern against a real directory listing.
 */
#include "fixtures/files/scratch_directory.h"
#include "qt_test_application.h"
#include "ui/surface_image.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

TEST(SurfaceImage, ShowsTheSurfacePixelsWithoutCopyingThem) {
    dm::RgbSurface surface(5, 4);
    const QImage image = dm::surfaceImage(surface);
    surface.setPixel(3, 2, {10, 20, 30}); // drawn after the image was made
    // Equal pointers prove the image reads the surface's own words, which is why the pixel set
    // after the image was made appears in it.
    EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar*>(surface.words().data()));
    EXPECT_EQ(image.size(), QSize(5, 4));
    EXPECT_EQ(image.pixel(3, 2), qRgb(10, 20, 30));
    // An untouched pixel reads as opaque black, so a surface made with only a size starts black.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
}

TEST(SurfaceImage, StartPictureFillsTheSurfaceFromItsTopLeft) {
    const auto dir = dm::fixtures::freshTestDirectory("ui_start_picture");
    // At 6 × 3 the picture is smaller than the 8 × 4 surface in both directions, and the odd pixel
    // in its bottom-right corner shows whether rows or columns moved.
    QImage picture(6, 3, QImage::Format_RGB888);
    picture.fill(qRgb(200, 100, 50));
    picture.setPixel(5, 2, qRgb(1, 2, 3));
    const std::string path = (dir / "wall.bmp").string();
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));

    // Loaded into 8 × 4, the picture keeps its place at the top left: columns 6 and 7 and row 3
    // are padding.
    const dm::StartPicture picture8x4 = dm::loadStartPicture(path, 8, 4);
    EXPECT_TRUE(picture8x4.problem.ok()) << picture8x4.problem.message();
    const dm::RgbSurface& padded = picture8x4.surface;
    EXPECT_EQ(padded.width(), 8);
    EXPECT_EQ(padded.height(), 4);
    EXPECT_EQ(padded.pixel(0, 0), (dm::Rgb{200, 100, 50}));
    EXPECT_EQ(padded.pixel(5, 2), (dm::Rgb{1, 2, 3}));
    EXPECT_EQ(padded.pixel(6, 0), dm::Rgb{}); // beyond the picture: black
    EXPECT_EQ(padded.pixel(0, 3), dm::Rgb{});

    // At 4 × 2 the picture is cut, not scaled: (3, 1) still holds the fill colour and the odd
    // corner pixel at (5, 2) falls outside.
    const dm::RgbSurface cut = dm::loadStartPicture(path, 4, 2).surface;
    EXPECT_EQ(cut.width(), 4);
    EXPECT_EQ(cut.pixel(3, 1), (dm::Rgb{200, 100, 50}));
}

// A 24-bit file stored top row first (negative height), made from a bottom-up one.
std::string topDownCopy(const std::string& bottomUp, int width, int height) {
    // Starting from a full copy keeps the header and everything before the pixels, and each
    // replace below is the same length, so the file size never changes.
    std::string file = bottomUp;
    // Bytes 10 and 11 are the low half of the little-endian offset at which the pixel rows start.
    const std::size_t pixels =
        static_cast<unsigned char>(file[10]) | (static_cast<unsigned char>(file[11]) << 8);
    // Rows are padded to a multiple of four bytes: width 7 gives 21 bytes, rounded up to 24.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // New row y takes old row height − 1 − y, so with 3 rows the first and last swap and the
    // middle one stays.
    for (int y = 0; y < height; ++y)
        file.replace(pixels + y * rowBytes, rowBytes,
                     bottomUp.substr(pixels + (height - 1 - y) * rowBytes, rowBytes));
    // A height of 3 becomes the 32-bit two's-complement pattern 0xFFFFFFFD, which marks a top-down
    // file.
    const auto negative = static_cast<std::uint32_t>(-height);
    // The height field at offset 22 is written little-endian, low byte first.
    for (int i = 0; i < 4; ++i)
        file[22 + i] = static_cast<char>(negative >> (8 * i));
    return file;
}

TEST(SurfaceImage, StartPictureOfEachBmpKindKeepsEveryPixel) {
    dm::test::qtApplication();
    const auto dir = dm::fixtures::freshTestDirectory("ui_bmp_kinds");
    // Width 7 makes each 24-bit row 21 bytes plus 3 bytes of padding, so a reader that ignores
    // padding would drift.
    constexpr int width = 7; // rows padded to whole words
    constexpr int height = 3;
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 30, y * 80, 255 - x * 20));
    const auto save = [&dir](const QImage& image, const std::string& name) {
        const std::string path = (dir / name).string();
        EXPECT_TRUE(image.save(QString::fromStdString(path), "BMP"));
        return path;
    };
    const std::string bottomUp = save(picture, "24bit.bmp");
    // The test expects the paletted copy to keep every colour exactly, since its pixels are
    // compared with the original picture's below.
    const std::string paletted = save(picture.convertToFormat(QImage::Format_Indexed8), "8bit.bmp");
    std::ifstream in(bottomUp, std::ios::binary);
    // The whole 24-bit file is read as bytes so topDownCopy can rewrite its rows and height field.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string topDown = (dir / "topdown.bmp").string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream(topDown, std::ios::binary) << topDownCopy(bytes, width, height);

    for (const std::string& path : {bottomUp, paletted, topDown}) {
        SCOPED_TRACE(path);
        // One column wider than the picture leaves column 7 as padding, checked black after the
        // loop.
        const dm::StartPicture shown = dm::loadStartPicture(path, width + 1, height);
        EXPECT_TRUE(shown.problem.ok()) << shown.problem.message();
        const dm::RgbSurface& surface = shown.surface;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb expected = picture.pixel(x, y);
                // ASSERT ends the whole test at the first wrong pixel, and the trace names the
                // file.
                ASSERT_EQ(surface.pixel(x, y),
                          (dm::Rgb{static_cast<std::uint8_t>(qRed(expected)),
                                   static_cast<std::uint8_t>(qGreen(expected)),
                                   static_cast<std::uint8_t>(qBlue(expected))}))
                    << x << "," << y;
            }
        EXPECT_EQ(surface.pixel(width, 0), dm::Rgb{});
    }
}

TEST(SurfaceImage, MissingOrBrokenStartPictureGivesAPlainSurfaceAndSaysWhy) {
    const auto dir = dm::fixtures::freshTestDirectory("ui_broken_picture");
    const std::string broken = (dir / "broken.bmp").string();
    std::FILE* file = std::fopen(broken.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // The file starts with the BMP signature "BM" but holds nothing valid after it.
    std::fputs("BMnot really", file);
    std::fclose(file);
    const std::string missing = (dir / "missing.bmp").string();
    // A missing path reports the system's error text; a damaged file and a directory both give the
    // same unreadable-picture message.
    const std::pair<std::string, std::string> cases[] = {
        {missing, "Cannot read \"" + missing + "\": No such file or directory"},
        {broken, "Cannot read \"" + broken + "\": not a picture the editor can read"},
        {dir.string(), "Cannot read \"" + dir.string() + "\": not a picture the editor can read"},
    };
    for (const auto& [path, message] : cases) {
        const dm::StartPicture picture = dm::loadStartPicture(path, 64, 256);
        EXPECT_EQ(picture.problem.message(), message);
        const dm::RgbSurface& surface = picture.surface;
        EXPECT_EQ(surface.width(), 64);
        EXPECT_EQ(surface.height(), 256);
        // Each word is opaque black, so the fallback surface has the requested size and no picture
        // data.
        for (const std::uint32_t word : surface.words())
            ASSERT_EQ(word, 0xFF000000u);
    }
}

TEST(SurfaceImage, ToolkitMatchesTheTranslatedPatternsInEitherCase) {
    dm::test::qtApplication();
    const auto dir = dm::fixtures::freshTestDirectory("ui_patterns");
    // Each file is created empty and closed at once; only the names matter to the listing.
    for (const char* name : {"lev.ark", "LEV2.ARK", "Lev3.Ark", "lev.txt", "ark"})
        std::fclose(std::fopen((dir / name).c_str(), "w"));
    QDir listing(QString::fromStdString(dir.string()));
    // The pattern matches every case of ".ark" but not "lev.txt", nor "ark", which lacks the dot.
    // The name sort puts capitals before lower case.
    EXPECT_EQ(listing.entryList({"*.[aA][rR][kK]"}, QDir::Files, QDir::Name),
              QStringList({"LEV2.ARK", "Lev3.Ark", "lev.ark"}));
}

} // namespace
