#pragma once
// The four blocks of one level and where they sit among the archive's blocks. Level L owns blocks
// L (level block), L + 80 (texture map), L + 160 and L + 240 (two extra blocks carried through as
// stored, compressed or not).

#include "ark_directory.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace dm {

inline constexpr std::size_t kLevelBlockSize = 31752;
inline constexpr std::size_t kTextureMapSize = 134;
inline constexpr std::size_t kExtraBlockACapacity = 4096;
inline constexpr std::size_t kExtraBlockBCapacity = 32768;
inline constexpr std::int32_t kGroupDistance = 80;

enum class GroupBlock { Level = 0, TextureMap = 1, ExtraA = 2, ExtraB = 3 };

constexpr std::int32_t blockNumber(std::int32_t level, GroupBlock which) {
    return level + kGroupDistance * static_cast<std::int32_t>(which);
}

// The levels an archive offers: 0 … N div 4 − 1, of which only those whose four blocks all lie
// inside the directory can be held (every level when N is 320 or more).
constexpr std::int32_t listedLevelCount(std::int32_t blockCount) {
    return blockCount / 4;
}
constexpr bool levelFitsArchive(std::int32_t level, std::int32_t blockCount) {
    return level >= 0 && level < listedLevelCount(blockCount) &&
           blockNumber(level, GroupBlock::ExtraB) < blockCount;
}

// Why `level` cannot be held in an archive of `blockCount` blocks; empty when it can.
std::string levelFitProblem(std::int32_t level, std::int32_t blockCount);

// An extra block as stored in the archive: its bytes, its directory sizes and its compressed bit.
template <std::size_t Capacity> struct ExtraBlockState {
    static constexpr std::size_t capacity = Capacity;
    std::array<std::uint8_t, Capacity> bytes{};
    std::int32_t dataSize = 0;
    std::int32_t roomSize = 0;
    bool compressed = false;

    bool hasData() const { return dataSize > 0; }
    bool operator==(const ExtraBlockState&) const = default;
};
using ExtraBlockA = ExtraBlockState<kExtraBlockACapacity>;
using ExtraBlockB = ExtraBlockState<kExtraBlockBCapacity>;

// Where the level's blocks live in memory while the archive operations read or write them.
struct LevelGroupBuffers {
    std::span<std::uint8_t, kLevelBlockSize> levelBlock;
    std::span<std::uint8_t, kTextureMapSize> textureMap;
    ExtraBlockA& extraA;
    ExtraBlockB& extraB;
};

} // namespace dm
