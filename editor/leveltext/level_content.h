#pragma once
// What the text form of a level holds: the level block, the texture map and the two extra blocks
// as stored; which objects it lists; and the level block's bytes that no named field holds.

#include "checks/next_graph.h"
#include "level/current_level.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace dm {

struct LevelContent {
    LevelBlock level;
    TextureMapBlock textureMap;
    ExtraBlockA extraA;
    ExtraBlockB extraB;
};

std::unique_ptr<LevelContent> contentOf(const CurrentLevel& current);

// The data of an extra block: its first dataSize bytes.
template <std::size_t Capacity>
std::span<const std::uint8_t> storedData(const ExtraBlockState<Capacity>& block) {
    const std::int32_t size =
        std::clamp<std::int32_t>(block.dataSize, 0, static_cast<std::int32_t>(Capacity));
    return std::span(block.bytes).first(static_cast<std::size_t>(size));
}

// Both hold the same block as an archive stores it: its data, its sizes and its form.
template <std::size_t Capacity>
bool sameStoredBlock(const ExtraBlockState<Capacity>& a, const ExtraBlockState<Capacity>& b) {
    return a.dataSize == b.dataSize && a.roomSize == b.roomSize && a.compressed == b.compressed &&
           std::ranges::equal(storedData(a), storedData(b));
}

// The records in use: every one from 1 on that no valid free list entry names.
ObjectSet objectsInUse(const LevelBlock& level);

// The bits of the level block that no named field of the text holds when the records of `listed`
// are written out, as a mask: the other records whole, and in the lists' area everything but the
// valid entries and the counters (stale entries behind the tops, the top bits of the free lists'
// entries and tops, the bytes no one reads). The tile map is all named.
std::vector<std::uint8_t> unusedBits(const LevelBlock& level, const ObjectSet& listed);

// The level's bytes under unusedBits, zero elsewhere.
std::vector<std::uint8_t> unusedBytes(const LevelBlock& level, const ObjectSet& listed);

// Where the non-zero bytes of `bytes` lie, in runs that bridge gaps of fewer than `gap` zeros.
struct ByteRun {
    std::size_t offset;
    std::size_t size;
};
std::vector<ByteRun> nonZeroRuns(std::span<const std::uint8_t> bytes, std::size_t gap);

} // namespace dm
