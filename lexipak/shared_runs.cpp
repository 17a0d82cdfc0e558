/*
 * Splits the blocks from `first` on into runs of runBlocks and decodes each run into its own text
 * and its own recorded console output, so two threads can decode at once while the runs are still
 * written in order. An atomic counter gives each run to one caller. The result and its flag are
 * stored under the mutex and announced on the condition variable. take has the writing thread
 * decode untaken runs before it waits, and release hands a written run's text back for reuse.
 */
#include "lexipak/shared_runs.h"

#include "lexipak/text_format.h"

#include <algorithm>
#include <sstream>

namespace lexipak {
namespace {

// Appends the sections of blocks begin … end - 1 to `text`, decoding two at a time; each block
// shows its progress and faults in its turn.
void extractRange(BlockDecoder& decoder, const StringPack& pack, std::size_t begin, std::size_t end,
                  std::string& text, Console& console) {
    for (std::size_t k = begin; k < end; k += 2) {
        // Blocks are decoded two at a time while two remain; an odd last block goes alone, with a
        // null second pointer that the inner loop never reaches.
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

std::size_t runCount(std::size_t first, std::size_t end) {
    // Rounds up: first 3 and end 70 give blocks 3 … 69, and (67 + 31) / 32 = 3 runs; no blocks
    // after first give 0 runs.
    return end > first ? (end - first + SharedRuns::runBlocks - 1) / SharedRuns::runBlocks : 0;
}

} // namespace

void appendBlockText(std::string& text, const StringPack& pack, const DecodedText& block,
                     std::size_t k, Console& console) {
    // A short block is still written with the strings that were decoded; only this report marks
    // it.
    if (block.strings.size() < block.stringCount)
        console.error(" Error: Only " + std::to_string(block.strings.size()) + " of the " +
                      std::to_string(block.stringCount) + " Strings of Block " + std::to_string(k) +
                      " could be decoded!");
    appendBlockSection(text, k, pack.directory[k].id, block.stringCount, block.strings);
}

SharedRuns::SharedRuns(const StringPack& pack, std::size_t first)
    : pack_(pack), first_(first), runs_(runCount(first, pack.directory.size())),
      decoded_(runs_.size(), false) {}

bool SharedRuns::decodeNext(BlockDecoder& decoder) {
    // Each index goes to one caller even with two threads calling at once; the counter may pass
    // the count, and every later call then returns false.
    const std::size_t r = nextRun_.fetch_add(1);
    if (r >= runs_.size())
        return false;
    const std::size_t begin = first_ + r * runBlocks;
    std::ostringstream output;
    // A console of the run's own, so messages of runs decoded at the same time never mix; its text
    // is kept in the run.
    Console recorder(output);
    DecodedRun run;
    {
        const std::lock_guard lock(mutex_);
        if (!spareTexts_.empty()) {
            run.text = std::move(spareTexts_.back());
            spareTexts_.pop_back();
        }
    }
    run.text.clear();
    // Decoded outside the lock, so the other thread can store or take a run meanwhile. With first
    // 3 and r 2 this covers blocks 67 … 98, or up to the last block.
    extractRange(decoder, pack_, begin, std::min(begin + runBlocks, pack_.directory.size()),
                 run.text, recorder);
    run.consoleOutput = std::move(output).str();
    run.errorReported = recorder.errorReported();
    {
        const std::lock_guard lock(mutex_);
        runs_[r] = std::move(run);
        decoded_[r] = true;
    }
    runDecoded_.notify_all();
    return true;
}

void SharedRuns::release(std::size_t r) {
    const std::lock_guard lock(mutex_);
    spareTexts_.push_back(std::move(runs_[r].text));
    runs_[r] = {};
}

bool SharedRuns::isDecoded(std::size_t r) {
    const std::lock_guard lock(mutex_);
    return decoded_[r];
}

DecodedRun& SharedRuns::take(std::size_t r, BlockDecoder& decoder) {
    // When decodeNext returns false every run has been handed out, so run r is with the other
    // thread and only waiting is left; the wait's test also covers a run finished before it.
    while (!isDecoded(r) && decodeNext(decoder)) {
    }
    std::unique_lock lock(mutex_);
    runDecoded_.wait(lock, [&] { return decoded_[r]; });
    return runs_[r];
}

} // namespace lexipak
