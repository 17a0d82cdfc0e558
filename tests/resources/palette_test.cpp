/*
 * Loads a palette file into dm::Palette and checks two rules: each stored byte is multiplied by
 * four and kept to eight bits, and packedColour(i) joins entries 3i, 3i+1 and 3i+2 as its low,
 * middle and high byte. It also checks loads from a missing file or a short one. Every byte such a
 * file cannot supply keeps the value the previous load left.
 */
#include "fixtures/files/scratch_directory.h"
#include "resources/palette.h"
#include "temp_files.h"

#include <gtest/gtest.h>

namespace {

using dm::test::writeFile;

TEST(Palette, ScalesEveryByteByFourWithinEightBits) {
    const auto dir = dm::fixtures::freshTestDirectory("resources");
    // Filled with 1 so untouched entries come out as 4, and ten bytes longer than a palette.
    std::vector<std::uint8_t> stored(dm::Palette::ByteCount + 10, 1);
    stored[0] = 63;
    stored[1] = 64;
    stored[2] = 10;
    stored[765] = 0;
    stored[766] = 32;
    stored[767] = 63;
    writeFile(dir / "pals.dat", stored);

    dm::Palette palette;
    dm::loadPalette((dir / "pals.dat").string(), palette);

    EXPECT_EQ(palette.Bytes[0], 252);
    // 64 times 4 is 256, which does not fit in eight bits and wraps to 0.
    EXPECT_EQ(palette.Bytes[1], 0);
    EXPECT_EQ(palette.Bytes[2], 40);
    EXPECT_EQ(palette.packedColour(0), 252u + 65536u * 40u);
    EXPECT_EQ(palette.packedColour(255), 256u * 128u + 65536u * 252u);
    EXPECT_EQ(palette.packedColour(100), 4u + 256u * 4u + 65536u * 4u);
}

TEST(Palette, UnreadableOrShortFileKeepsTheColoursItDoesNotHave) {
    const auto dir = dm::fixtures::freshTestDirectory("resources");
    writeFile(dir / "full.dat", std::vector<std::uint8_t>(dm::Palette::ByteCount, 2));
    writeFile(dir / "short.dat", std::vector<std::uint8_t>{5, 6, 7, 8});
    dm::Palette palette;
    dm::loadPalette((dir / "full.dat").string(), palette);

    std::array<std::uint8_t, dm::Palette::ByteCount> eights{};
    eights.fill(8);
    dm::loadPalette((dir / "missing.dat").string(), palette);
    // A missing file changes nothing: every byte still holds 2 times 4 from full.dat.
    EXPECT_EQ(palette.Bytes, eights);

    dm::loadPalette((dir / "short.dat").string(), palette);
    // The four bytes 5, 6, 7 and 8 become 20, 24, 28 and 32, and byte 4 onwards keeps 8.
    EXPECT_EQ(palette.packedColour(0), 20u + 256u * 24u + 65536u * 28u);
    EXPECT_EQ(palette.Bytes[3], 32);
    EXPECT_EQ(palette.Bytes[4], 8);
    EXPECT_EQ(palette.Bytes[767], 8);
}

} // namespace
