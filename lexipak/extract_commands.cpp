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

// The text goes to the file in pieces of about this size as the blocks are decoded. A file that
// cannot be written is still reported after every block's progress, as when it is written whole.
constexpr std::size_t textPiece = 1 << 18;

void extractBlocks(const StringPack& pack, const std::string& packPath, const std::string& textPath,
                   std::size_t first, Console& console) {
    TextFileWriter file(textPath, WriteMode::replace);
    const auto blockCount = static_cast<std::int64_t>(pack.directory.size());
    std::string text =
        fileHeaderText(packPath, pack.nodes.size(), blockCount - static_cast<std::int64_t>(first));
    text.reserve(2 * textPiece);
    BlockDecoder decoder(pack);
    for (std::size_t k = first; k < pack.directory.size(); ++k) {
        console.write(".");
        appendBlockText(text, pack, decoder, k, console);
        if (text.size() >= textPiece) {
            file.write(text);
            text.clear();
        }
    }
    file.write(text);
    if (const std::string failure = file.finish(); !failure.empty())
        console.error(cannotWriteMessage(textPath, failure));
    else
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
