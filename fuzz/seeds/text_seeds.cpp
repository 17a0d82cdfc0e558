/*
 * Builds the seeds of the name-list, configuration, string-pack and pack-text targets.
 * writeTextSeeds encodes the demo's string pack once and passes it to both the name-list and pack
 * writers. Several seeds come from running the lexipak tool on a pack through scratch files
 * (extractedText), so they hold exactly the text the tool writes. The rest are hand-written texts
 * aimed at edge cases such as empty blocks, strings out of order, bare line feeds or bare carriage
 * returns.
 */
#include "seeds/seeds.h"

#include "game_files.h"
#include "lexipak/lexipak.h"
#include "lexipak/pack_builder.h"
#include "resources/name_list_files.h"
#include "support/input_parts.h"
#include "support/scratch_files.h"
#include "support/text_pack.h"
#include "texts/game_texts.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace dm::fuzz {
namespace {

constexpr std::string_view kNameListsTarget = "fuzz_name_lists";
constexpr std::string_view kConfigurationTarget = "fuzz_configuration";
constexpr std::string_view kStringPackTarget = "fuzz_string_pack";
constexpr std::string_view kPackTextTarget = "fuzz_pack_text";

// The text file the tool writes for `pack` with the given command words after the two paths.
std::string extractedText(const std::vector<std::uint8_t>& pack, std::vector<std::string> words) {
    // The tool is called with the pack's path, then the text's path, then the given words.
    const std::string packPath = writeScratchFile("seed.pak", pack);
    const std::string textPath = (scratchDirectory() / "seed.txt").string();
    // Removing the previous seed.txt means an earlier call's text can never be read back as this
    // call's result.
    removeScratchFile("seed.txt");
    words.insert(words.begin(), {packPath, textPath});
    std::ostringstream console;
    // Any exit code other than exitSuccess throws with the captured console output, which stops
    // the whole seed run.
    if (lexipak::runLexipak(words, console) != lexipak::exitSuccess)
        throw std::runtime_error("lexipak could not extract a seed: " + console.str());
    std::ifstream in(textPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeNameListSeeds(SeedWriter& seeds, const std::vector<std::uint8_t>& demoPack) {
    std::string lists;
    for (const NameListFile& file : nameListFiles()) {
        // The separator goes only between lists, not before the first, so splitInput finds exactly
        // one part per name list file.
        if (!lists.empty())
            lists += kPartSeparator;
        lists += extractedText(demoPack, {"/e", std::to_string(file.BlockNumber)});
    }
    seeds.add(kNameListsTarget, "demo-lists", lists);
    const std::string separator(kPartSeparator);
    // One full list with a string holding a colon, then a part of just "x", then a part whose
    // header lines are blank, and a trailing separator that leaves an empty last part.
    seeds.add(kNameListsTarget, "short-lists",
              "Block Nr: 3\r\nID: 4\r\nNr of Strings: 2\r\n0:  sword|\r\n1:  a: b|\r\n" +
                  separator + "x\r\n" + separator + "\r\n\r\n\r\n0:  bat|\r\n" + separator);
    seeds.add(kNameListsTarget, "two-lists-only", "\r\n\r\n\r\n0:  ring|\r\n" + separator);
}

void writeConfigurationSeeds(SeedWriter& seeds) {
    // The same kind of path lines with CRLF, bare LF and bare CR endings, the last on what reads
    // as a single line.
    seeds.add(kConfigurationTarget, "windows-paths",
              "C:\\G\\DATA\\T64.TR\r\nD:\\LEVELS\r\nC:\\\r\n");
    seeds.add(kConfigurationTarget, "bare-line-feeds", "/games/data/T64.TR\n/home/me/levels\n\n");
    seeds.add(kConfigurationTarget, "carriage-returns-one-line", "T64.TR\r\r");
}

void writePackSeeds(SeedWriter& seeds, const std::vector<std::uint8_t>& demoPack) {
    const std::vector<std::uint8_t> textPack = textPackBytes();
    seeds.add(kStringPackTarget, "demo-pack", demoPack);
    // The demo's blocks with their first strings only: a tree of the demo's texts in an input the
    // target's size cap keeps whole.
    std::vector<lexipak::StringBlock> shortBlocks;
    for (demo::TextBlock& block : demo::gameTextBlocks())
        shortBlocks.push_back(
            {block.id,
             {block.texts.begin(),
              block.texts.begin() + std::min<std::ptrdiff_t>(3, std::ssize(block.texts))}});
    seeds.add(kStringPackTarget, "demo-first-strings", lexipak::buildStringPack(shortBlocks));
    seeds.add(kStringPackTarget, "text-pack", textPack);
    seeds.add(kStringPackTarget, "tiny-pack",
              lexipak::buildStringPack(std::vector<std::vector<std::string>>{{"ab", "ba"}}));

    seeds.add(kPackTextTarget, "all-blocks", extractedText(textPack, {"/E"}));
    seeds.add(kPackTextTarget, "last-block", extractedText(textPack, {"/L", "2"}));
    seeds.add(kPackTextTarget, "demo-texts-last-blocks", extractedText(demoPack, {"/L", "6"}));
    seeds.add(
        kPackTextTarget, "empty-block-and-strings-out-of-order",
        "Number of Blocks: 2\r\nBlock Nr: 0\r\nID: 9\r\nNr of Strings: 0\r\n"
        "Block Nr: 1\r\nID: 10\r\nNr of Strings: 3\r\n2:  last|\r\n0:  first\nsecond line|\r\n"
        "1:    blanks kept|  after\r\n");
    // A first string spread over 3000 line breaks before its closing "|", followed by a second
    // string that has no closing marker.
    std::string longStrings =
        "Number of Blocks: 1\r\nBlock Nr: 2\r\nID: 5\r\nNr of Strings: 2\r\n0:  a";
    for (int line = 0; line < 3000; ++line)
        longStrings += "\r\n";
    seeds.add(kPackTextTarget, "strings-over-many-lines",
              longStrings + "end|\r\n1:  no marker\r\n\r\n");
}

} // namespace

void writeTextSeeds(SeedWriter& seeds) {
    const std::vector<std::uint8_t> demoPack = demo::encodeStringPack();
    writeNameListSeeds(seeds, demoPack);
    writeConfigurationSeeds(seeds);
    writePackSeeds(seeds, demoPack);
}

} // namespace dm::fuzz
