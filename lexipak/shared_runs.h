#pragma once
// The blocks of an extraction in runs, decoded by two threads: each takes the next run nobody has
// taken, and the thread that writes the runs in order waits only for a run the other one is still
// decoding. The writing thread decodes too whenever the next run to write is not there yet, so
// neither thread idles while the other has work.

#include "lexipak/block_decoder.h"
#include "lexipak/console.h"
#include "lexipak/string_pack.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace lexipak {

// Appends block k's section to `text`; a block with strings missing is reported on the console.
void appendBlockText(std::string& text, const StringPack& pack, const DecodedText& block,
                     std::size_t k, Console& console);

// The text of a run's block sections, and what its decoding said on a console of its own.
struct DecodedRun {
    std::string text;
    std::string consoleOutput;
    bool errorReported = false;
};

class SharedRuns {
  public:
    static constexpr std::size_t runBlocks = 32;

    // The runs of blocks first … B - 1.
    SharedRuns(const StringPack& pack, std::size_t first);

    std::size_t count() const { return runs_.size(); }

    // Takes the next run nobody has taken and decodes it; false when none is left.
    bool decodeNext(BlockDecoder& decoder);

    // Run r, decoding runs nobody has taken while it is not there yet, then waiting for it.
    DecodedRun& take(std::size_t r, BlockDecoder& decoder);

    // Run r is written: its text's memory serves a later run.
    void release(std::size_t r);

  private:
    bool isDecoded(std::size_t r);

    const StringPack& pack_;
    const std::size_t first_;
    std::atomic<std::size_t> nextRun_{0};
    std::mutex mutex_;
    std::condition_variable runDecoded_;
    std::vector<DecodedRun> runs_;        // a run is read only once decoded_ says it is there
    std::vector<bool> decoded_;           // under mutex_
    std::vector<std::string> spareTexts_; // under mutex_: memory of released runs
};

} // namespace lexipak
