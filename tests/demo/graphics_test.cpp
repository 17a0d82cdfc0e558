// The demo pictures read back through the editor's loaders: a full palette, textures and doors
// that load without a single message and differ visibly from each other, and the two start
// pictures as 24-bit BMP files of the sizes the editor draws on.

#include "common/little_endian.h"
#include "common/scripted_prompts.h"
#include "demo_data_files.h"
#include "fixtures/files/scratch_directory.h"
#include "resources/door_images.h"
#include "resources/palette.h"
#include "resources/texture_images.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>

namespace {

// Mean difference per colour component, 0 … 252, between two pictures of `pixels` palette indices.
double meanDifference(const dm::Palette& palette, const std::uint8_t* a, const std::uint8_t* b,
                      std::size_t pixels) {
    // The sum is kept in double so that large pictures add up without integer overflow.
    double sum = 0;
    for (std::size_t i = 0; i < pixels; ++i)
        for (std::size_t component = 0; component < 3; ++component)
            sum +=
                std::abs(palette.Bytes[3 * a[i] + component] - palette.Bytes[3 * b[i] + component]);
    // Dividing by three times the pixels gives a per-component mean: two pixels whose six
    // component differences sum to 60 give 60 / 6 = 10, which the strict 10.0 test below rejects.
    return sum / (3.0 * static_cast<double>(pixels));
}

std::size_t coloursUsed(const std::uint8_t* picture, std::size_t pixels) {
    // Counts distinct palette indices, not distinct colours, so two indices with equal RGB values
    // count twice.
    return std::set<std::uint8_t>(picture, picture + pixels).size();
}

dm::Palette demoPalette() {
    dm::Palette palette;
    dm::loadPalette(dm::test::demoData("pals.dat").string(), palette);
    return palette;
}

// Every picture has some texture, and no two are alike.
void expectVisiblyDifferent(const dm::Palette& palette, const std::uint8_t* pictures, int count,
                            std::size_t pixels) {
    for (int i = 0; i < count; ++i) {
        // Pictures lie back to back, so picture i starts i × pixels bytes in.
        const std::uint8_t* first = pictures + pixels * static_cast<std::size_t>(i);
        // At least 12 distinct indices per picture, so a flat or two-tone fill fails.
        EXPECT_GE(coloursUsed(first, pixels), 12u) << "picture " << i << " is nearly flat";
        // Each pair is compared once, with j above i, so 80 pictures make 80 × 79 / 2 = 3160
        // comparisons.
        for (int j = i + 1; j < count; ++j)
            EXPECT_GT(meanDifference(palette, first,
                                     pictures + pixels * static_cast<std::size_t>(j), pixels),
                      10.0)
                << "pictures " << i << " and " << j << " look alike";
    }
}

TEST(DemoGraphics, PaletteHasSixBitComponentsAndNearlyAllColoursDistinct) {
    const auto bytes = dm::fixtures::readFileBytes(dm::test::demoData("pals.dat"));
    // 768 bytes is 256 entries of three components each.
    ASSERT_EQ(bytes.size(), 768u);
    // Every stored component must fit in six bits, 0 to 63.
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b <= 63; }));
    const dm::Palette palette = demoPalette();
    std::set<std::uint32_t> colours;
    for (int colour = 0; colour < 256; ++colour)
        colours.insert(palette.packedColour(static_cast<std::uint8_t>(colour)));
    // Up to 16 of the 256 entries may repeat another entry's colour.
    EXPECT_GE(colours.size(), 240u);
    EXPECT_EQ(palette.packedColour(0), 0u);
}

TEST(DemoGraphics, TexturesLoadWithoutComplaintAndDifferVisibly) {
    auto textures = std::make_unique<dm::TextureImages>();
    dm::ScriptedPrompts prompts;
    dm::loadTextures(dm::test::demoData("T64.TR").string(), *textures, prompts);
    // Any message the loader reports through the scripted prompts fails the test, so a warning
    // counts as much as an error.
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{});
    // The count must lie between 80 and the container's Capacity before the pixels are walked by
    // that count.
    ASSERT_GE(textures->TextureCount, 80);
    ASSERT_LE(textures->TextureCount, static_cast<int>(dm::TextureImages::Capacity));
    expectVisiblyDifferent(demoPalette(), textures->Pixels.data(), textures->TextureCount,
                           dm::TextureImages::ImageBytes);
}

TEST(DemoGraphics, DoorBitmapsLoadWithoutComplaintAndDifferVisibly) {
    auto doors = std::make_unique<dm::DoorImages>();
    dm::ScriptedPrompts prompts;
    dm::loadDoorBitmaps(dm::test::demoData("doors.gr").string(), *doors, prompts);
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{});
    // At least 12 doors, and never more than the container's Capacity.
    ASSERT_GE(doors->DoorCount, 12);
    ASSERT_LE(doors->DoorCount, static_cast<int>(dm::DoorImages::Capacity));
    expectVisiblyDifferent(demoPalette(), doors->Pixels.data(), doors->DoorCount,
                           dm::DoorImages::ImageBytes);
}

// The inclusive width and height bounds that a start picture must fall within.
struct BmpCase {
    const char* file;
    std::int32_t minWidth;
    std::int32_t minHeight;
    std::int32_t maxWidth;
    std::int32_t maxHeight;

    // Names the case in test listings by its file rather than by its raw bytes.
    friend void PrintTo(const BmpCase& bmp, std::ostream* out) { *out << bmp.file; }
};

class StartPicture : public testing::TestWithParam<BmpCase> {};

TEST_P(StartPicture, IsAnUncompressed24BitBmpOfTheSurfaceSize) {
    const BmpCase& expected = GetParam();
    const auto bytes = dm::fixtures::readFileBytes(dm::test::demoData(expected.file));
    // 54 bytes is the 14-byte BMP file header plus the 40-byte info header, the least that the
    // reads below need.
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    // Offset 2 holds the file size, which must equal the actual length.
    EXPECT_EQ(dm::readU32(bytes, 2), bytes.size());
    // Offset 10 gives where the pixel rows begin; it is used for the size check at the end.
    const std::uint32_t pixelsAt = dm::readU32(bytes, 10);
    // Offset 14 holds the info header size, 40 for the plain BITMAPINFOHEADER.
    EXPECT_EQ(dm::readU32(bytes, 14), 40u);
    const std::int32_t width = dm::readI32(bytes, 18);
    // Read as signed, so a negative (top-down) height fails the minimum check below.
    const std::int32_t height = dm::readI32(bytes, 22);
    // Offset 28 is bits per pixel, and offset 30 is the compression, 0 meaning uncompressed.
    EXPECT_EQ(dm::readU16(bytes, 28), 24u);
    EXPECT_EQ(dm::readU32(bytes, 30), 0u);
    EXPECT_GE(width, expected.minWidth);
    EXPECT_GE(height, expected.minHeight);
    EXPECT_LE(width, expected.maxWidth);
    EXPECT_LE(height, expected.maxHeight);
    // BMP rows are padded to four bytes: width 385 gives 1155 bytes, and (1155 + 3) / 4 × 4 =
    // 1156.
    const auto rowSize = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // No trailing bytes and none missing: the header and the padded rows fill the file exactly.
    EXPECT_EQ(bytes.size(), pixelsAt + rowSize * static_cast<std::size_t>(height));
}

// wall1h4 must be exactly 64 by 256 since its bounds coincide; wall1f3 may be any size from 384 to
// 1024 on each side.
INSTANTIATE_TEST_SUITE_P(DemoGraphics, StartPicture,
                         testing::Values(BmpCase{"wall1f3.bmp", 384, 384, 1024, 1024},
                                         BmpCase{"wall1h4.bmp", 64, 256, 64, 256}));

} // namespace
