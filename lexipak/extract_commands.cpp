#include "lexipak/extract_commands.h"

#include "lexipak/block_decoder.h"
#include "lexipak/file_access.h"
#include "lexipak/text_format.h"

namespace lexipak {
namespace {

void appendBlockText(std::string& text, const StringPack& pack, BlockDecoder& decoder,
                     std::size_t k, Console& console) {
    const DecodedText& block = decoder.decodeText(readBlockBytes(pack, k));
    if (block.strings.size() < block.stringCount)
        console.error(" Error: Only " + std::to_string(block.strings.size()) + " of the " +
                      std::to_string(block.stringCount) + " Strings of Block " + std::to_string(k) +
                      " could be decoded!");
    appendBlockSection(text, k, pack.directory[k].id, block.stringCount, block.strings);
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
    // The text is about twice the size of the coded strings.
    text.reserve(2 * pack.file.size());
    BlockDecoder decoder(pack);
    for (std::size_t k = first; k < pack.directory.size(); ++k) {
        console.write(".");
        appendBlockText(text, pack, decoder, k, console);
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
    std::string text;
    BlockDecoder decoder(pack);
    appendBlockText(text, pack, decoder, static_cast<std::size_t>(k), console);
    write(textPath, text, WriteMode::append, console);
}

} // namespace lexipak
