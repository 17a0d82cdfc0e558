#include "lexipak/extract_commands.h"

#include "lexipak/block_decoder.h"
#include "lexipak/handover_queue.h"
#include "lexipak/text_format.h"
#include "safefile/safe_file.h"

#include <algorithm>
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

// Blocks are decoded in runs of this many, the runs taking turns between two threads.
constexpr std::size_t runBlocks = 32;

// Appends the sections of blocks begin … end - 1 to `text`, decoding two at a time; each block still
// shows its progress and faults in its turn.
void extractRange(BlockDecoder& decoder, const StringPack& pack, std::size_t begin,
                  std::size_t end, std::string& text, Console& console) {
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
    }
}

// A run decoded on the second thread: its text, and what it said on a console of its own.
struct DecodedRun {
    std::string text;
    std::string consoleOutput;
    bool errorReported = false;
};

// Decodes every other run, from the second on, handing each over as it is done.
void decodeEveryOtherRun(const StringPack& pack, std::size_t first, const std::stop_token& stop,
                         HandoverQueue<DecodedRun>& runs) {
    BlockDecoder decoder(pack);
    const std::size_t end = pack.directory.size();
    for (std::size_t start = first + runBlocks; start < end && !stop.stop_requested();
         start += 2 * runBlocks) {
        std::ostringstream output;
        Console recorder(output);
        DecodedRun run;
        extractRange(decoder, pack, start, std::min(start + runBlocks, end), run.text, recorder);
        run.consoleOutput = std::move(output).str();
        run.errorReported = recorder.errorReported();
        runs.push(std::move(run));
    }
    runs.close();
}

} // namespace

// The runs of blocks take turns between this thread and a second one. Each run's text goes to the
// file and its console output to the console in the order of the blocks, as soon as the runs before
// it are written, so the file and the console read as when one thread decodes every block in turn,
// and the disk has the text early.
void extractBlocks(const StringPack& pack, const std::string& packPath, const std::string& textPath,
                   std::size_t first, Console& console) {
    safefile::FileReplacement file(textPath);
    const std::size_t end = pack.directory.size();
    HandoverQueue<DecodedRun> otherRuns;
    std::jthread other([&](const std::stop_token& stop) {
        decodeEveryOtherRun(pack, first, stop, otherRuns);
    });

    std::string text = fileHeaderText(packPath, pack.nodes.size(),
                                      static_cast<std::int64_t>(end) -
                                          static_cast<std::int64_t>(first));
    BlockDecoder decoder(pack);
    for (std::size_t start = first; start < end; start += 2 * runBlocks) {
        extractRange(decoder, pack, start, std::min(start + runBlocks, end), text, console);
        file.write(text);
        text.clear();
        if (start + runBlocks < end) {
            const std::optional<DecodedRun> run = otherRuns.pop();
            console.takeOver(run->consoleOutput, run->errorReported);
            file.write(run->text);
        }
    }
    file.write(text);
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
