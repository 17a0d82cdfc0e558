// The text reader of the packing commands: an arbitrary text packed with /P, /R or /A (one per
// input, by the input's size) into a copy of a small valid pack. The commands run on the pack in
// memory, as the tool runs them between reading the pack and writing it, so each input spends its
// time on the text rather than on files. Checked besides the sanitizers: whatever the text, the
// pack a command leaves to write still loads, with the same tree, and its blocks lie in order
// inside the file.

#include "lexipak/pack_commands.h"
#include "lexipak/string_pack.h"
#include "support/text_pack.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

bool sameTree(const lexipak::StringPack& a, const lexipak::StringPack& b) {
    const std::size_t treeBytes = a.directoryStart() - 2;
    return a.nodes.size() == b.nodes.size() && a.file.size() >= treeBytes &&
           b.file.size() >= treeBytes &&
           std::ranges::equal(a.file.view().first(treeBytes), b.file.view().first(treeBytes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const lexipak::StringPack original =
        *lexipak::loadStringPack(dm::fuzz::textPackBytes()).pack;
    // Each command builds the string encoder's tables anew, so one runs per input.
    static constexpr std::array kCommands{lexipak::packAllBlocks, lexipak::replaceLastBlocks,
                                          lexipak::addBlock};
    std::ostringstream out;
    lexipak::Console console(out);
    const lexipak::PackResult result = kCommands[size % kCommands.size()](
        original, lexipak::FileText(std::string(data, data + size)), console, {});
    if (!result.toWrite)
        return 0; // the pack stays as it was

    const lexipak::LoadResult written = lexipak::loadStringPack(result.toWrite->file);
    if (!written.pack || written.brokenCodes != 0 || !sameTree(*written.pack, original))
        std::abort(); // the command left a pack the tool cannot read, or changed its tree
    if (lexipak::findPlacementFault(*written.pack))
        std::abort(); // the command left a pack whose blocks are out of place
    return 0;
}
