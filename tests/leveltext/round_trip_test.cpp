// A level through its text form and back: the demo archive's levels as the editor opens them, and
// random levels with random bytes everywhere, come back byte for byte, and their text again
// unchanged; the text's layout gives every tile and every object a line of its own.

#include "archive/read_archive_directory.h"
#include "fixtures/files/scratch_directory.h"
#include "game_files.h"
#include "level_samples.h"
#include "leveltext/level_text_reader.h"
#include "leveltext/level_text_writer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using dm::LevelContent;
using dm::LevelTextOptions;

// Export, import, export: the same bytes, then the same text. Links to free records, which random
// levels and the demo's faulty level hold, are only warnings.
void expectRoundTrip(const LevelContent& content, LevelTextOptions options,
                     const dm::NameLists& names = {}) {
    // The first export is the reference: the imported content must match it byte for byte, and
    // exporting that import with the same names and options must give this same string again.
    const std::string text = dm::writeLevelText(content, names, options);
    const dm::LevelTextReading reading = dm::readLevelText(text, false);
    // ASSERT here returns only from this helper, so a failed import ends this one round trip and
    // prints the reader's errors, while the calling loop goes on to its next level or seed.
    ASSERT_TRUE(reading.content) << ::testing::PrintToString(reading.errors);
    const LevelContent& back = *reading.content;
    // Expecting -1 means no differing byte is found; on failure the printed value is where the two
    // levels first part.
    EXPECT_EQ(dm::test::firstDifference(back.level.bytes(), content.level.bytes()), -1);
    EXPECT_EQ(dm::test::firstDifference(back.textureMap.bytes(), content.textureMap.bytes()), -1);
    EXPECT_TRUE(dm::sameStoredBlock(back.extraA, content.extraA));
    EXPECT_TRUE(dm::sameStoredBlock(back.extraB, content.extraB));
    EXPECT_EQ(dm::writeLevelText(back, names, options), text);
}

// Builds the demo archive in a fresh scratch directory and opens every listed level the way the
// editor does, through a CurrentLevel.
TEST(LevelTextRoundTrip, EveryLevelOfTheDemoArchive) {
    const auto archive = dm::fixtures::freshTestDirectory("leveltext_demo") / "lev.ark";
    dm::fixtures::writeFileBytes(archive, dm::demo::encodeDemoArchive());
    auto current = std::make_unique<dm::CurrentLevel>();
    current->archivePath = archive.string();
    // The directory must be read first, because its block count decides how many level slots
    // listedLevelCount gives.
    ASSERT_TRUE(dm::readArchiveDirectory(current->archivePath, current->directory).ok());
    int levels = 0;
    for (std::int32_t level = 0; level < dm::listedLevelCount(current->directory.blockCount());
         ++level) {
        const dm::LevelOpening opening = dm::openLevel(*current, level);
        ASSERT_TRUE(opening.status.ok()) << opening.status.message();
        // Slots that openLevel reports as new hold no stored level, so they are skipped and not
        // counted.
        if (opening.newLevel)
            continue;
        SCOPED_TRACE("level " + std::to_string(level));
        ++levels;
        expectRoundTrip(*dm::contentOf(*current), {});
    }
    // Exactly three of the listed slots hold stored levels in the demo archive.
    EXPECT_EQ(levels, 3);
}

TEST(LevelTextRoundTrip, RandomLevelsWithRandomBytesInEveryField) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // seed % 4 < 2 holds for seeds 1, 4, 5 and 8, and allObjects for the even seeds, so seeds
        // 1 to 4 give each pairing of the two flags once and seeds 5 to 8 repeat them.
        const auto content = dm::test::randomLevelContent(seed, seed % 4 < 2);
        expectRoundTrip(*content, {.allObjects = seed % 2 == 0});
    }
}

// The quote and the backslash must come out escaped, and the single Latin-1 byte 0xE9 must come
// out as its two-byte UTF-8 form C3 A9; the round trip then shows the names leave the level's
// bytes unchanged.
TEST(LevelTextRoundTrip, NamesWithQuotesAndLatin1LettersAreWrittenAsJson) {
    dm::NameLists names;
    names.ObjectNames[0x80] = "a \"large\" chest\\";
    names.ObjectNames[0x90] = "cl\xE9 d'or"; // Latin-1 e acute
    const auto content = dm::test::smallLevelContent();
    const std::string text = dm::writeLevelText(*content, names);
    EXPECT_NE(text.find(R"("Name": "a \"large\" chest\\")"), std::string::npos);
    EXPECT_NE(text.find("\"Name\": \"cl\xC3\xA9 d'or\""), std::string::npos);
    expectRoundTrip(*content, {}, names);
}

// Each line of the text, in order.
std::vector<std::string> linesOf(const std::string& text) {
    // getline drops each newline, and a final newline adds no empty last entry, so lines.back() is
    // the closing brace.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(LevelTextLayout, OneLinePerTileInRowsAndOneLinePerObjectInUse) {
    dm::NameLists names;
    names.ObjectNames[0x80] = "chest";
    names.ObjectNames[0x90] = "key";
    names.ObjectNames[0x45] = "goblin";
    const std::vector<std::string> lines =
        linesOf(dm::writeLevelText(*dm::test::smallLevelContent(), names));
    // Four header lines, then 64 rows of 66 lines each (the opening bracket, 64 tiles, the closing
    // bracket), come before anything about objects.
    ASSERT_GT(lines.size(), 4u + 64u * 66u);
    EXPECT_EQ(lines[0], "{");
    EXPECT_EQ(lines[1], R"(  "format": "delvemark-level",)");
    EXPECT_EQ(lines[2], R"(  "version": 1,)");
    EXPECT_EQ(lines[3], R"(  "tiles": [)");
    // Row y is a "[" line, its 64 tiles, and a "]" line.
    const auto tileLine = [&](int x, int y) { return lines[5 + 66 * y + x]; };
    // Tile (3, 4) is lines[5 + 66 * 4 + 3] = lines[272], where the 5 covers the four header lines
    // and row 0's opening bracket. Its FirstObject 256 is the chest's record further down.
    EXPECT_EQ(
        tileLine(3, 4),
        R"(      {"X": 3, "Y": 4, "TileType": 1, "TileTypeName": "Open", "FloorHeight": 2, )"
        R"("SpecialLight": 0, "TileUnk1": 0, "NoMagic": 1, "DoorBit": 0, "FirstObject": 256, )"
        R"("OtherBits": 0},)");
    // The last tile of the last row carries no trailing comma.
    EXPECT_EQ(tileLine(63, 63),
              R"(      {"X": 63, "Y": 63, "TileType": 0, "TileTypeName": "Solid", )"
              R"("FloorHeight": 0, "SpecialLight": 0, "TileUnk1": 0, "NoMagic": 0, "DoorBit": 0, )"
              R"("FirstObject": 0, "OtherBits": 0})");
    // lines[4228], just after the last row's closing bracket, closes the tiles array.
    EXPECT_EQ(lines[4 + 66 * 64], "  ],");
    // The objects section starts right after it, at lines[4229].
    const std::size_t objects = 5 + 66 * 64;
    EXPECT_EQ(lines[objects], R"(  "objects": [)");
    // Mobile record 1 is the goblin: the name at 0x45 = 69 matches its ItemId, and every other
    // field is zero.
    EXPECT_EQ(lines[objects + 1],
              R"(    {"Number": 1, "Name": "goblin", "ItemId": 69, "Unk1Flag": 0, "Unk2Flag": 0, )"
              R"("SpecialObjectFlag": 0, "EnchantedFlag": 0, "DoorDirectionFlag": 0, )"
              R"("InvisibleFlag": 0, "QuantityFlag": 0, "Height": 16, "Heading": 0, "PosY": 0, )"
              R"("PosX": 0, "Quality": 0, "Next": 0, "Owner": 0, "QuantityOrLink": 0, )"
              R"("NpcGoal": 0, "NpcGtarg": 0, "NpcLevel": 0, "NpcTalkedTo": 0, "NpcAttitude": 0, )"
              R"("NpcHomeY": 0, "NpcHomeX": 0, "NpcWhoAmI": 0, )"
              R"("OtherBytes": "00000000000000000000000000000000000000"},)");
    // No free list names record 255: the mobile list has room for 254 of the 255 mobile records.
    EXPECT_TRUE(lines[objects + 2].starts_with(R"(    {"Number": 255, "Name": "", "ItemId": 0, )"));
    // Record 256 is the chest, and its QuantityOrLink 257 names the key's record on the next line.
    EXPECT_TRUE(lines[objects + 3].starts_with(R"(    {"Number": 256, "Name": "chest", )"));
    EXPECT_NE(lines[objects + 3].find(R"("QuantityOrLink": 257})"), std::string::npos);
    EXPECT_TRUE(lines[objects + 4].starts_with(R"(    {"Number": 257, "Name": "key", )"));
    // Only records 1, 255, 256 and 257 get lines, so the array closes after four objects.
    EXPECT_EQ(lines[objects + 5], "  ],");
    EXPECT_EQ(lines[objects + 6], R"(  "MobileFreeTop": 252,)");
    EXPECT_EQ(lines.back(), "}");
}

} // namespace
