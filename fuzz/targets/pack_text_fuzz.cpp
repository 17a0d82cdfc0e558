// The text reader of the packing commands: an arbitrary text packed with /P, /R and /A, through
// the tool's entry, into a fresh copy of a small valid pack each time. Checked besides the
// sanitizers: whatever the text, the pack the tool leaves behind still loads, with the same tree,
// and its blocks lie in order inside the file.

#include "lexipak/lexipak.h"
#include "lexipak/string_pack.h"
#include "support/scratch_files.h"
#include "support/text_pack.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

std::vector<std::uint8_t> readBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool sameTree(const lexipak::StringPack& a, const lexipak::StringPack& b) {
    const std::size_t treeBytes = a.directoryStart() - 2;
    return a.nodes.size() == b.nodes.size() && a.file.size() >= treeBytes &&
           b.file.size() >= treeBytes &&
           std::equal(a.file.begin(), a.file.begin() + static_cast<std::ptrdiff_t>(treeBytes),
                      b.file.begin());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::uint8_t> packBytes = dm::fuzz::textPackBytes();
    static const lexipak::StringPack original = *lexipak::loadStringPack(packBytes).pack;
    const std::string textPath = dm::fuzz::writeScratchFile("strings.txt", {data, size});

    for (const char* command : {"/P", "/R", "/A"}) {
        const std::string packPath = dm::fuzz::writeScratchFile("strings.pak", packBytes);
        std::ostringstream console;
        lexipak::runLexipak(std::vector<std::string>{packPath, textPath, command}, console);

        const lexipak::LoadResult written = lexipak::loadStringPack(readBack(packPath));
        if (!written.pack || written.brokenCodes != 0 || !sameTree(*written.pack, original))
            std::abort(); // the tool left a pack it cannot read, or changed its tree
        if (lexipak::findPlacementFault(*written.pack))
            std::abort(); // the tool left a pack whose blocks are out of place
    }
    return 0;
}
