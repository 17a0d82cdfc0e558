/*
 * Gathers a level's four blocks into a LevelContent and works out which bytes of the level block
 * the text form names. objectsInUse derives the records in use from the free lists. unusedBits
 * builds a mask of unnamed bits, and unusedBytes keeps the level's bytes under that mask.
 * nonZeroRuns groups the non-zero bytes of such a mask or block into runs.
 */
#include "level_content.h"

#include "checks/free_objects.h"
#include "level_lists.h"

namespace dm {

// Each block is copied, so the content does not depend on `current` afterwards.
std::unique_ptr<LevelContent> contentOf(const CurrentLevel& current) {
    auto content = std::make_unique<LevelContent>();
    content->level = current.levelBlock;
    content->textureMap = current.textureMap;
    content->extraA = current.extraA;
    content->extraB = current.extraB;
    return content;
}

ObjectSet objectsInUse(const LevelBlock& level) {
    // Record 0 is left out whatever the free lists say.
    ObjectSet inUse = ~freeObjects(level);
    inUse.reset(0);
    return inUse;
}

std::vector<std::uint8_t> unusedBits(const LevelBlock& level, const ObjectSet& listed) {
    std::vector<std::uint8_t> unused(kLevelBlockSize, 0);
    // The record of each object not in `listed` is marked unused in full, 0xFF over its whole
    // size.
    for (ObjectIndex index = 0; index < kObjectCount; ++index)
        if (!listed.test(index))
            std::fill_n(unused.begin() + static_cast<std::ptrdiff_t>(objectOffset(index)),
                        objectRecordSize(index), 0xFF);
    // The lists' named bits, found by writing every bit of them into an empty block.
    auto named = std::make_unique<LevelBlock>();
    // Writing each counter's full mask and full-mask entries for as many valid entries as the
    // level's own counter gives, into a zeroed block, sets exactly the bits the lists name.
    for (const ListLayout& layout : kListLayouts) {
        const std::size_t valid = layout.validEntries(level.counter(layout.counter));
        writeList(*named, layout,
                  {layout.counter.mask(), std::vector<std::uint32_t>(valid, layout.entry.mask())});
    }
    // From the mobile free list on, this replaces the record marks with the inverted named bits; a
    // byte whose named bits are 0x3F becomes 0xC0.
    for (std::size_t at = kMobileFreeListOffset; at < kLevelBlockSize; ++at)
        unused[at] = static_cast<std::uint8_t>(~named->bytes()[at]);
    return unused;
}

std::vector<std::uint8_t> unusedBytes(const LevelBlock& level, const ObjectSet& listed) {
    std::vector<std::uint8_t> unused = unusedBits(level, listed);
    for (std::size_t at = 0; at < unused.size(); ++at)
        unused[at] &= level.bytes()[at];
    return unused;
}

std::vector<ByteRun> nonZeroRuns(std::span<const std::uint8_t> bytes, std::size_t gap) {
    std::vector<ByteRun> runs;
    std::size_t zeros = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == 0) {
            ++zeros;
            continue;
        }
        // The first non-zero byte always opens a run, and a new run opens only after `gap` or more
        // zeros. With gap 2, the bytes 5 0 7 0 0 9 give {0, 3} and {5, 1}. Trailing zeros are
        // never part of a run.
        if (runs.empty() || zeros >= gap)
            runs.push_back({at, 0});
        runs.back().size = at + 1 - runs.back().offset;
        zeros = 0;
    }
    return runs;
}

} // namespace dm
