#include "lexipak/extract_commands.h"

#include "lexipak/file_access.h"
#include "lexipak/huffman.h"
#include "lexipak/text_format.h"

namespace lexipak {
namespace {

std::string blockText(const StringPack& pack, std::size_t k, Console& console) {
    const DecodedBlock block = decodeBlock(pack, readBlockBytes(pack, k));
    if (block.strings.size() < block.stringCount)
        console.error(" Error: Only " + std::to_string(block.strings.size()) + " of the " +
                      std::to_string(block.stringCount) + " Strings of Block " + std::to_string(k) +
                      " could be decoded!");
    return blockSectionText(k, pack.directory[k].id, block);
}

bool write(const std::string& path, const std::string& text, WriteMode mode, Console& console) {
    const std::string failure = writeTextFile(path, text, mode);
    if (!failure.empty())
        console.error(cannotWriteMessage(path, failure));
    return failure.empty();
}

} // namespace

void extractBlocks(const StringPack& pack, const std::string& packPath, const std::string& textPath,
                   std::size_t first, Console& console) {
    const auto blockCount = static_cast<std::int64_t>(pack.directory.size());
    std::string text =
        fileHeaderText(packPath, pack.nodes.size(), blockCount - static_cast<std::int64_t>(first));
    for (std::size_t k = first; k < pack.directory.size(); ++k) {
        console.write(".");
        text += blockText(pack, k, console);
    }
    if (write(textPath, text, WriteMode::replace, console))
        console.line("Ok..");
}

void extractOneBlock(const StringPack& pack, const std::string& textPath, std::int64_t k,
                     Console& console) {
    if (k < 0 || k >= static_cast<std::int64_t>(pack.directory.size())) {
        console.error(" Error: Block not Exist!");
        return;
    }
    const auto block = static_cast<std::size_t>(k);
    write(textPath, blockText(pack, block, console), WriteMode::append, console);
}

} // namespace lexipak
