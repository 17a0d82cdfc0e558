// The demo string pack through the real lexipak: extracting every block gives the generator's
// texts, packing the unchanged text gives the same pack back, and the four name lists made the
// way Update Strings makes them carry the expected names.

#include "demo_data_files.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/process/program_run.h"
#include "resources/name_list_files.h"
#include "resources/name_lists.h"
#include "texts/demo_names.h"
#include "texts/game_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// One block of the extraction: its ID line and its strings.
struct ExtractedBlock {
    std::string id;
    std::vector<std::string> strings; // with their end markers
    bool operator==(const ExtractedBlock&) const = default;
};

std::string readText(const std::filesystem::path& path) {
    const auto bytes = dm::fixtures::readFileBytes(path);
    // The bytes are kept unchanged, carriage returns included, because the parser relies on them.
    return {bytes.begin(), bytes.end()};
}

// The block sections of an extracted text file. A string runs from its "i:  " line to the line
// ending in its end marker; lines end with CR LF, line feeds inside strings stand alone.
std::vector<ExtractedBlock> parseExtraction(const std::string& text) {
    std::vector<ExtractedBlock> blocks;
    std::istringstream lines(text);
    std::string line;
    // Points at the string still being continued, and is null between strings.
    std::string* open = nullptr;
    while (std::getline(lines, line)) {
        // getline drops the line feed, so a trailing CR marks a CR LF line end, while a line feed
        // inside a string leaves no CR and the string goes on.
        const bool closed = !line.empty() && line.back() == '\r';
        if (closed)
            line.pop_back();
        if (open != nullptr) {
            *open += "\n" + line;
        } else if (line.starts_with("Block Nr: ")) {
            blocks.emplace_back();
        } else if (line.starts_with("ID: ") && !blocks.empty()) {
            blocks.back().id = line.substr(4);
        } else if (!blocks.empty() && !line.empty() &&
                   std::isdigit(static_cast<unsigned char>(line[0]))) {
            // The text starts three characters after the first colon, so "12:  Door|" gives
            // "Door|".
            blocks.back().strings.push_back(line.substr(line.find(':') + 3));
            open = &blocks.back().strings.back();
        }
        // A string whose first line already ends in CR closes at once.
        if (closed)
            open = nullptr;
    }
    return blocks;
}

std::vector<ExtractedBlock> expectedBlocks() {
    std::vector<ExtractedBlock> blocks;
    for (const dm::demo::TextBlock& block : dm::demo::gameTextBlocks()) {
        ExtractedBlock expected{std::to_string(block.id), {}};
        for (const std::string& text : block.texts)
            expected.strings.push_back(text + "|");
        blocks.push_back(expected);
    }
    return blocks;
}

std::filesystem::path copyOfPack(const std::filesystem::path& directory) {
    const auto pack = directory / "strings.pak";
    // A copy lets lexipak write into the scratch directory while the demo data stays untouched;
    // copy_file throws if the target exists, which the fresh directory rules out.
    std::filesystem::copy_file(dm::test::demoData("strings.pak"), pack);
    return pack;
}

TEST(DemoStrings, ExtractingEveryBlockGivesTheGeneratedTexts) {
    const auto directory = dm::fixtures::freshTestDirectory("demo_extract");
    const auto pack = copyOfPack(directory);
    ASSERT_EQ(
        dm::fixtures::runProgram(LEXIPAK, {pack.string(), (directory / "all.txt").string(), "/E"})
            .status,
        0);
    const std::vector<ExtractedBlock> extracted = parseExtraction(readText(directory / "all.txt"));
    const std::vector<ExtractedBlock> expected = expectedBlocks();
    // The block count is asserted first, so the loop stays within both vectors.
    ASSERT_EQ(extracted.size(), expected.size());
    for (std::size_t block = 0; block < expected.size(); ++block)
        EXPECT_EQ(extracted[block], expected[block]) << "block " << block;
}

TEST(DemoStrings, PackingTheUnchangedTextGivesTheSameStringsAndPack) {
    const auto directory = dm::fixtures::freshTestDirectory("demo_repack");
    const auto pack = copyOfPack(directory);
    const auto text = (directory / "all.txt").string();
    ASSERT_EQ(dm::fixtures::runProgram(LEXIPAK, {pack.string(), text, "/E"}).status, 0);
    const std::string before = readText(text);
    // "/P" packs the text back; the second extraction and the pack's bytes must then both match
    // what came before.
    ASSERT_EQ(dm::fixtures::runProgram(LEXIPAK, {pack.string(), text, "/P"}).status, 0);
    ASSERT_EQ(dm::fixtures::runProgram(LEXIPAK, {pack.string(), text, "/E"}).status, 0);
    EXPECT_EQ(readText(text), before);
    EXPECT_EQ(dm::fixtures::readFileBytes(pack),
              dm::fixtures::readFileBytes(dm::test::demoData("strings.pak")));
}

template <std::size_t N>
void expectNames(const std::array<std::string, N>& loaded, const std::vector<std::string>& names,
                 const char* list) {
    for (std::size_t i = 0; i < N; ++i) {
        // Names come first, then one line of 75 dashes, then empty entries: with 3 names and N =
        // 5, entries 0–2 are names, 3 is dashes, and 4 is empty.
        const std::string expected = i < names.size()    ? names[i]
                                     : i == names.size() ? std::string(75, '-')
                                                         : "";
        EXPECT_EQ(loaded[i], expected) << list << " entry " << i;
    }
}

TEST(DemoStrings, NameListsMadeAsUpdateStringsMakesThemHoldTheExpectedNames) {
    const auto directory = dm::fixtures::freshTestDirectory("demo_lists");
    const auto pack = copyOfPack(directory);
    for (const dm::NameListFile& list : dm::nameListFiles()) {
        const auto listPath = dm::nameListPath(directory.string() + "/", list.FileName);
        // Any list from an earlier run is removed, so the list read afterwards is the one this
        // lexipak run made.
        std::filesystem::remove(listPath);
        ASSERT_EQ(dm::fixtures::runProgram(
                      LEXIPAK, dm::updateStringsArguments(pack.string(), listPath, list))
                      .status,
                  0);
    }
    auto lists = std::make_unique<dm::NameLists>();
    // An empty message list means the loader had no complaints.
    ASSERT_EQ(dm::loadNameLists(directory.string(), *lists), std::vector<std::string>{});
    expectNames(lists->ObjectNames, dm::demo::objectNames(), "objects");
    expectNames(lists->SpellNames, dm::demo::spellNames(), "spells");
    expectNames(lists->NpcNames, dm::demo::creatureNames(), "creatures");
    const std::vector<std::string> owners = dm::demo::ownerNames();
    // The four-iterator std::equal also needs equal lengths, so the owner list holds exactly the
    // names, with no dash line or padding.
    EXPECT_TRUE(std::equal(owners.begin(), owners.end(), lists->OwnerNames.begin(),
                           lists->OwnerNames.end()));
    EXPECT_EQ(lists->NpcNames[16 + 5], "") << "creature 5 is left unnamed";
}

} // namespace
