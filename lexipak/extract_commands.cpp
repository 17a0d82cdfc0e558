#include "lexipak/extract_commands.h"

#include "lexipak/block_decoder.h"
#include "lexipak/text_format.h"
#include "safefile/safe_file.h"

#include <sstream>
#include <thread>

namespace lexipak {
namespace {

void appendBlockText(std::string& text, const StringPack& pack, const DecodedText& block,
                     std::size_t k, Console& console) {
    if (block.strings.size() < block.stringCount)
        console.error(" Error: Only " + std::to_string(block.strings.size()) + " of the " +
                      std::to_string(block.stringCount) + " Strings of Block " + std::to_string(k) +
                      " could be decoded!");
    appendBlockSection(text, k, pack.directory[k].id, block.stringCount, block.strings);
}

// Puts the written text in place; a failure is an error on the console.
bool finish(safefile::FileReplacement& file, Console& console) {
    const std::string failure = file.commit();
    if (!failure.empty())
        console.error(" Error: " + failure);
    return failure.empty();
}

// The text goes to the file in pieces of about this size as the blocks are decoded. A file that
// cannot be written is still reported after every block's progress, as when it is written whole.
constexpr std::size_t textPiece = 1 << 18;

// Appends the sections of blocks begin … end - 1 to `text`, decoding two at a time; each block still
// shows its progress and faults in its turn. `takePiece` may take the text away whenever it has
// grown to a piece.
template <typename TakePiece>
void extractRange(const StringPack& pack, std::size_t begin, std::size_t end, std::string& text,
                  Console& console, TakePiece takePiece) {
    BlockDecoder decoder(pack);
    for (std::size_t k = begin; k < end; k += 2) {
        const bool pair = k + 1 < end;
        const auto blocks =
            pair ? decoder.decodeTwo(readBlockBytes(pack, k), readBlockBytes(pack, k + 1))
                 : std::array{&decoder.decodeText(readBlockBytes(pack, k)),
                              static_cast<const DecodedText*>(nullptr)};
        for (std::size_t i = 0; i < (pair ? 2 : 1); ++i) {
            console.write(".");
            appendBlockText(text, pack, *blocks[i], k + i, console);
        }
        if (text.size() >= textPiece)
            takePiece(text);
    }
}

} // namespace

// The later half of the blocks is decoded on a second thread at the same time, into text of its
// own; what it says on the console is put out when the earlier half is done, so the console and the
// file read as when one thread decodes every block in order.
void extractBlocks(const StringPack& pack, const std::string& packPath, const std::string& textPath,
                   std::size_t first, Console& console) {
    safefile::FileReplacement file(textPath);
    const std::size_t end = pack.directory.size();
    const std::size_t middle = first + (end > first ? end - first : 0) / 2;

    std::ostringstream laterOutput;
    Console laterConsole(laterOutput);
    std::string laterText;
    std::jthread later([&] {
        extractRange(pack, middle, end, laterText, laterConsole, [](const std::string&) {});
    });

    std::string text = fileHeaderText(packPath, pack.nodes.size(),
                                      static_cast<std::int64_t>(end) -
                                          static_cast<std::int64_t>(first));
    text.reserve(2 * textPiece);
    extractRange(pack, first, middle, text, console, [&file](std::string& piece) {
        file.write(piece);
        piece.clear();
    });
    file.write(text);
    later.join();
    console.takeOver(laterOutput.view(), laterConsole);
    file.write(laterText);
    if (finish(file, console))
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
    const auto block = static_cast<std::size_t>(k);
    appendBlockText(text, pack, decoder.decodeText(readBlockBytes(pack, block)), block, console);
    safefile::FileReplacement file(textPath, safefile::FileReplacement::Start::withOldContents);
    file.write(text);
    finish(file, console);
}

} // namespace lexipak
