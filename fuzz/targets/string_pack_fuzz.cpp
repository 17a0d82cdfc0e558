// The string pack loader with block decoding on arbitrary strings.pak bytes. An input goes one of
// two ways, by its size, since each builds the decoder's table of all the pack's codes: the whole
// /E extraction through the tool's entry, or every block decoded directly (BlockDecoder::decode,
// which decodeBlock runs, one decoder for all blocks), also in packs whose blocks are out of place
// (which /E refuses). Checked besides the sanitizers: a block gives at most its string count of
// strings, each ending with the end marker.

#include "lexipak/block_decoder.h"
#include "lexipak/lexipak.h"
#include "lexipak/string_pack.h"
#include "support/scratch_files.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

void extractAll(std::span<const std::uint8_t> pack) {
    const std::string packPath = dm::fuzz::writeScratchFile("strings.pak", pack);
    const std::string textPath = (dm::fuzz::scratchDirectory() / "strings.txt").string();
    std::ostringstream console;
    lexipak::runLexipak(std::vector<std::string>{packPath, textPath, "/E"}, console);
}

void decodeEveryBlock(std::span<const std::uint8_t> bytes) {
    const lexipak::LoadResult loaded =
        lexipak::loadStringPack(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (!loaded.pack)
        return;
    lexipak::BlockDecoder decoder(*loaded.pack);
    for (std::size_t k = 0; k < loaded.pack->directory.size(); ++k) {
        const lexipak::DecodedBlock block =
            decoder.decode(lexipak::readBlockBytes(*loaded.pack, k));
        if (block.strings.size() > block.stringCount)
            std::abort();
        for (const std::string& text : block.strings)
            if (text.empty() || text.back() != lexipak::endMarker)
                std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size % 2 == 0)
        extractAll({data, size});
    else
        decodeEveryBlock({data, size});
    return 0;
}
