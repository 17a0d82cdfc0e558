// --import-level refuses a broken text with messages that name the place and the reason, and
// writes nothing: a table of broken texts, each made from a valid export by one change, with its
// expected messages and the archive unchanged byte for byte. Links to free objects are warnings,
// refused with --strict.

#include "archive/archive_writer.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/level/stored_level.h"
#include "fixtures/process/command_output.h"
#include "level_samples.h"
#include "leveltext/json_commands.h"
#include "leveltext/level_text_reader.h"
#include "leveltext/level_text_writer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

namespace {

using OrderedJson = nlohmann::ordered_json;
using dm::fixtures::CommandOutput;

// Each test starts from a 320-block archive holding the sample level in slot 2, with the archive's
// bytes kept for comparison and the level exported as JSON; each case edits a copy of that export
// and imports it back through importLevelCommand.
class ImportRefusals : public ::testing::Test {
  protected:
    void SetUp() override {
        // The directory is named after the test, so each test has its own files.
        scratch = dm::fixtures::freshTestDirectory(
            std::string("leveltext_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        archive = (scratch / "levels.ark").string();
        const auto level = dm::test::smallLevelContent();
        dm::ArchiveWriter(320)
            .setLevel(2, level->level.bytes(), level->textureMap.bytes())
            .writeTo(archive);
        // Read once, so every refusal can be checked against it byte for byte.
        archiveBytes = dm::fixtures::readFileBytes(archive);
        // Parsed as ordered_json, so dump() writes the fields back in the exported order and only
        // the edited field differs.
        exported = OrderedJson::parse(dm::writeLevelText(*level, {}));
    }

    CommandOutput import(const OrderedJson& text, std::vector<std::string> options = {}) {
        return importText(text.dump(), std::move(options));
    }

    CommandOutput importText(const std::string& text, std::vector<std::string> options = {}) {
        // Every text goes to level.json, overwriting the previous case, and file keeps the path
        // for building the expected messages.
        file = (scratch / "level.json").string();
        // The temporary stream is flushed and closed at the end of this statement, before the
        // import reads the file.
        std::ofstream(file, std::ios::binary) << text;
        // The operands are the text file, the archive and level 2, followed by options such as
        // --strict.
        std::vector<std::string> operands{file, archive, "2"};
        operands.insert(operands.end(), options.begin(), options.end());
        // captureOutput collects what the command writes to out and err, together with its
        // returned status.
        return dm::fixtures::captureOutput([&](std::ostream& out, std::ostream& err) {
            return dm::importLevelCommand({operands, dm::EditorDirectories(), out, err});
        });
    }

    // The messages of a refusal: each error after the file's name, then the closing line.
    std::string refusal(const std::vector<std::string>& errors) const {
        std::string text;
        for (const std::string& error : errors)
            text += file + ": " + error + "\n";
        return text + "Nothing was written to " + archive + ".\n";
    }

    std::filesystem::path scratch;
    std::string archive;
    std::string file;
    std::vector<std::uint8_t> archiveBytes;
    OrderedJson exported;
};

// One broken text: a label for the trace, the edit applied to a copy of the export, and the errors
// expected, in order.
struct Refusal {
    std::string what;
    std::function<void(OrderedJson&)> change;
    std::vector<std::string> errors;
};

// Sizes behind some cases: 5464 base64 characters decode to 5464 / 4 * 3 = 4098 bytes, two more
// than block A's 4096; 38 hex digits are the 19 other bytes of a mobile record; the tiles are 64
// rows of 64.
TEST_F(ImportRefusals, EachBrokenTextIsRefusedWithItsMessagesAndTheArchiveIsUnchanged) {
    // objects[0] is the creature (mobile 1), objects[1] mobile 255 (no free list names it),
    // objects[2] the chest (256), objects[3] its key (257); tile (3, 4), the chest's, is
    // tiles[4][3]. The mobile free list holds 253 entries, and two runs of unused bytes hold the
    // stale free list entries.
    const Refusal refusals[] = {
        {"an unknown field",
         [](OrderedJson& j) { j["colour"] = "red"; },
         {"colour: unknown field"}},
        {"a missing field",
         [](OrderedJson& j) { j.erase("DoorSlots"); },
         {"DoorSlots: missing field"}},
        {"a height of 16",
         [](OrderedJson& j) { j["tiles"][4][3]["FloorHeight"] = 16; },
         {"tiles[4][3].FloorHeight: 16 is outside 0 to 15"}},
        {"a negative height",
         [](OrderedJson& j) { j["tiles"][4][3]["FloorHeight"] = -1; },
         {"tiles[4][3].FloorHeight: -1 is outside 0 to 15"}},
        {"a height as text",
         [](OrderedJson& j) { j["tiles"][0][0]["FloorHeight"] = "3"; },
         {"tiles[0][0].FloorHeight: \"3\" is not a whole number"}},
        {"a fraction",
         [](OrderedJson& j) { j["tiles"][0][0]["FloorHeight"] = 3.5; },
         {"tiles[0][0].FloorHeight: 3.5 is not a whole number"}},
        {"a link to object 1024",
         [](OrderedJson& j) { j["objects"][2]["Next"] = 1024; },
         {"objects[2].Next: 1024 is outside 0 to 1023"}},
        {"object number 1024",
         [](OrderedJson& j) { j["objects"][2]["Number"] = 1024; },
         {"objects[2].Number: 1024 is outside 0 to 1023"}},
        {"an object twice",
         [](OrderedJson& j) { j["objects"][3]["Number"] = 256; },
         {"objects[3]: object 256 is listed twice (also objects[2])"}},
        {"an Npc field on a static object",
         [](OrderedJson& j) { j["objects"][2]["NpcGoal"] = 0; },
         {"objects[2].NpcGoal: unknown field (only mobile objects, 0 to 255, have it)"}},
        {"a mobile without its other bytes",
         [](OrderedJson& j) { j["objects"][0].erase("OtherBytes"); },
         {"objects[0].OtherBytes: missing field"}},
        {"other bytes over named fields",
         [](OrderedJson& j) { j["objects"][0]["OtherBytes"] = std::string(38, 'f'); },
         {"objects[0].OtherBytes: byte 11 of the record sets bits that named fields hold"}},
        {"other bytes of the wrong length",
         [](OrderedJson& j) { j["objects"][0]["OtherBytes"] = "00"; },
         {"objects[0].OtherBytes: \"00\" is not 19 bytes in hexadecimal (38 digits)"}},
        {"other bits over named fields",
         [](OrderedJson& j) { j["tiles"][0][0]["OtherBits"] = 1; },
         {"tiles[0][0].OtherBits: 1 sets bits that named fields hold (only bits 10 to 13 and 16 "
          "to 21 are other bits)"}},
        {"a free list longer than its room",
         [](OrderedJson& j) {
             // The list has 253 entries (top 252), so two more make 255, one past its room of 254.
             j["MobileFreeList"].push_back(7);
             j["MobileFreeList"].push_back(8);
         },
         {"MobileFreeList: 255 entries, room for 254"}},
        {"a free list shorter than its top",
         [](OrderedJson& j) { j["MobileFreeList"].erase(j["MobileFreeList"].size() - 1); },
         {"MobileFreeList: 252 entries, but MobileFreeTop 252 makes 253 valid"}},
        {"an active mobile beyond 255",
         [](OrderedJson& j) { j["ActiveMobiles"][0] = 256; },
         {"ActiveMobiles[0]: 256 is outside 0 to 255"}},
        {"65 texture slots",
         [](OrderedJson& j) { j["TextureSlots"].push_back(0); },
         {"TextureSlots: 65 slots, room for 64"}},
        {"5 door slots",
         [](OrderedJson& j) { j["DoorSlots"].erase(5); },
         {"DoorSlots: 5 slots, 6 needed"}},
        {"65 rows",
         [](OrderedJson& j) { j["tiles"].push_back(j["tiles"][0]); },
         {"tiles: 65 rows, room for 64"}},
        {"a row of 63 tiles",
         [](OrderedJson& j) { j["tiles"][7].erase(63); },
         {"tiles[7]: 63 tiles, 64 needed"}},
        {"a tile out of its place",
         [](OrderedJson& j) { j["tiles"][4][3]["X"] = 4; },
         {"tiles[4][3].X: 4, but this tile has X 3"}},
        {"objects that are no list",
         [](OrderedJson& j) { j["objects"] = OrderedJson::object(); },
         {"objects: an object is not a list"}},
        {"an object in use left out",
         [](OrderedJson& j) { j["objects"].erase(3); },
         {"objects: object 257 is in use (no free list names it) but not listed"}},
        {"an extra block that is not base64",
         [](OrderedJson& j) { j["ExtraBlockA"]["Base64"] = "abc"; },
         {"ExtraBlockA.Base64: not base64"}},
        {"an extra block larger than its room",
         [](OrderedJson& j) { j["ExtraBlockA"]["Base64"] = std::string(5464, 'A'); },
         {"ExtraBlockA.Base64: 4098 bytes, room for 4096"}},
        {"a compressed flag that is a number",
         [](OrderedJson& j) { j["ExtraBlockB"]["Compressed"] = 1; },
         {"ExtraBlockB.Compressed: 1 is not true or false"}},
        {"unused bytes in the tile map",
         [](OrderedJson& j) {
             // The export already holds two unused-byte runs, so this one is unusedBytes[2];
             // offset 100 lies inside the tile map.
             j["unusedBytes"].push_back({{"Offset", 100}, {"Base64", "AQ=="}});
         },
         {"unusedBytes[2].Offset: lies in the tile map (bytes 0 to 16383), which the tiles hold"}},
        {"unused bytes past the end",
         [](OrderedJson& j) {
             // "AQI=" decodes to two bytes, so starting at 31751 they would reach byte 31752, one
             // past the block's last byte.
             j["unusedBytes"].push_back({{"Offset", 31751}, {"Base64", "AQI="}});
         },
         {"unusedBytes[2]: reaches past the end of the level block (31752 bytes)"}},
        {"another format",
         [](OrderedJson& j) { j["format"] = "other"; },
         {"format: \"other\" is not \"delvemark-level\""}},
        {"a later version",
         [](OrderedJson& j) { j["version"] = 2; },
         {"version: 2 is not a version this editor reads (1)"}},
        {"several faults at once",
         [](OrderedJson& j) {
             // Three faults in one text are all reported, in the order they appear in the text.
             j["tiles"][0][1]["DoorBit"] = 2;
             j["objects"][2]["Owner"] = 64;
             j["objects"][3].erase("Quality");
         },
         {"tiles[0][1].DoorBit: 2 is outside 0 to 1", "objects[2].Owner: 64 is outside 0 to 63",
          "objects[3].Quality: missing field"}},
    };
    // Each case edits a fresh copy of the valid export, so no case's change leaks into the next.
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        OrderedJson text = exported;
        refusal.change(text);
        const CommandOutput run = import(text);
        EXPECT_EQ(run.status, dm::kHeadlessFailure);
        // this-> is needed because the loop variable refusal hides the member function of the same
        // name.
        EXPECT_EQ(run.err, this->refusal(refusal.errors));
        EXPECT_EQ(run.out, "");
        // The refused import must leave the archive byte for byte as it was created.
        EXPECT_EQ(dm::fixtures::readFileBytes(archive), archiveBytes);
    }
}

// Text that fails to parse is refused before any field is checked, and the message gives the
// parser's reason and position.
TEST_F(ImportRefusals, TextThatIsNotJsonSaysWhereItBreaks) {
    const struct {
        std::string text;
        std::string reason;
    } broken[] = {
        {"{\"format\": \"delvemark-level\",\n  \"tiles\": [1,]}",
         "parse error at line 2, column 15"},
        // A number beyond every number type: the parser's range error, not only its syntax errors.
        {"{\"tiles\": 999995e9999905}", "number overflow parsing '999995e9999905'"},
    };
    for (const auto& [text, reason] : broken) {
        SCOPED_TRACE(text);
        const CommandOutput run = importText(text);
        EXPECT_EQ(run.status, dm::kHeadlessFailure);
        // Only the start of the output is compared; what follows is not fixed by this test.
        EXPECT_TRUE(run.err.starts_with(file + ": not valid JSON: " + reason)) << run.err;
        EXPECT_EQ(dm::fixtures::readFileBytes(archive), archiveBytes);
    }
}

TEST_F(ImportRefusals, ManyErrorsAreListedUpToALimitAndCounted) {
    // All 64 × 64 = 4096 tiles get an invalid height, which gives one error each.
    OrderedJson text = exported;
    for (OrderedJson& row : text["tiles"])
        for (OrderedJson& tile : row)
            tile["FloorHeight"] = 99;
    const CommandOutput run = import(text);
    std::vector<std::string> lines;
    // Splits err at each newline; any text after the last newline is dropped.
    for (std::size_t at = 0, end; (end = run.err.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(run.err.substr(at, end - at));
    // The output is kListedErrors error lines, one line counting the rest, and the closing line.
    // With 4096 errors, 4096 - kListedErrors = 4046 makes kListedErrors 50.
    ASSERT_EQ(lines.size(), dm::kListedErrors + 2);
    EXPECT_EQ(lines[0], file + ": tiles[0][0].FloorHeight: 99 is outside 0 to 15");
    EXPECT_EQ(lines[dm::kListedErrors], file + ": (4046 more errors)");
    EXPECT_EQ(dm::fixtures::readFileBytes(archive), archiveBytes);
}

TEST_F(ImportRefusals, TypeTenIsLegalRawBitsAndAFreeLinkOnlyAWarningUnlessStrict) {
    OrderedJson text = exported;
    // Tile type 10 is given as a raw value with its name field removed, and the later import
    // stores it.
    text["tiles"][9][9]["TileType"] = 10;
    text["tiles"][9][9].erase("TileTypeName");
    text["objects"][2]["Next"] = 300; // a free static record

    // With --strict, the free link is an error and nothing is written.
    CommandOutput run = import(text, {"--strict"});
    EXPECT_EQ(run.status, dm::kHeadlessFailure);
    EXPECT_EQ(run.err, refusal({"objects[2].Next: object 300 is free"}));
    EXPECT_EQ(dm::fixtures::readFileBytes(archive), archiveBytes);

    // Without --strict, the same text imports with a warning and status 0, and level 2 reads back
    // with tile type 10.
    run = import(text);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, file + ": warning: objects[2].Next: object 300 is free\n");
    EXPECT_EQ(run.out, "Imported " + file + " into level 2 of " + archive + "\n");
    EXPECT_EQ(
        dm::fixtures::readStoredLevel(archive, 2)->levelBlock.tile(9, 9, dm::TileWord::TileType),
        10u);
}

} // namespace
