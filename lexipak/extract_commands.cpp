#include "lexipak/extract_commands.h"

#include "lexipak/block_decoder.h"
#include "lexipak/shared_runs.h"
#include "lexipak/text_format.h"
#include "safefile/safe_file.h"

#include <thread>

namespace lexipak {
namespace {

// Puts the written text in place; a failure is an error on the console.
bool finish(safefile::FileReplacement& file, Console& console) {
    const std::string failure = file.commit();
    if (!failure.empty())
        console.error(" Error: " + failure);
    return failure.empty();
}

} // namespace

// The runs of blocks are shared with a second thread (shared_runs.h); each run's text goes to the
// file and its console output to the console in the order of the blocks, as soon as the runs before
// it are written, so the file and the console read as when one thread decodes every block in turn,
// and the disk has the text early.
void extractBlocks(const StringPack& pack, const std::string& packPath, const std::string& textPath,
                   std::size_t first, Console& console) {
    safefile::FileReplacement file(textPath);
    const std::size_t end = pack.directory.size();
    file.write(fileHeaderText(packPath, pack.nodes.size(),
                              static_cast<std::int64_t>(end) - static_cast<std::int64_t>(first)));
    SharedRuns runs(pack, first);
    std::jthread other([&](const std::stop_token& stop) {
        BlockDecoder decoder(pack);
        while (!stop.stop_requested() && runs.decodeNext(decoder)) {
        }
    });
    BlockDecoder decoder(pack);
    for (std::size_t r = 0; r < runs.count(); ++r) {
        DecodedRun& run = runs.take(r, decoder);
        console.takeOver(run.consoleOutput, run.errorReported);
        file.write(run.text);
        runs.release(r);
    }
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
