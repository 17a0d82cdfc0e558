#pragma once
// Directory entries for blocks that go behind the end of the archive. S is the archive's size as
// measured when the level was opened (or when Save As started); the first moved block starts at
// S + 1, so one byte between the old end and the moved blocks is never written (it reads as zero).
// These only change the directory in memory; the file changes when the level is written.

#include "ark_directory.h"
#include "level_group.h"

#include <cstdint>
#include <limits>

namespace dm {

inline constexpr std::int32_t kWrittenBlockFlags = 5;     // bits 0 and 2
inline constexpr std::int32_t kCopiedTextureMapFlags = 1; // bit 0 alone

// The largest archive whose level can still be placed behind its end with 32-bit offsets.
inline constexpr std::uint64_t kMaxArchiveSize =
    std::numeric_limits<std::int32_t>::max() -
    (1 + kLevelBlockSize + kTextureMapSize + kExtraBlockACapacity + kExtraBlockBCapacity);

// A level block that was decoded at load: S + 1, flags 5, sizes 31752.
void placeDecodedLevelBlock(ArkDirectory& directory, std::int32_t level, std::int32_t archiveSize);

// A texture map that was decoded at load: behind the level block if that moved too, else at S + 1.
void placeDecodedTextureMap(ArkDirectory& directory, std::int32_t level, std::int32_t archiveSize,
                            bool levelBlockMoved);

// A new level in an empty slot: level block and texture map behind the end, no extra blocks.
void placeNewLevel(ArkDirectory& directory, std::int32_t level, std::int32_t archiveSize);

// Save As: all four blocks behind the end of the target, the extra blocks that have data keeping
// their compressed flag since their bytes are carried over as stored.
void placeLevelAtEnd(ArkDirectory& directory, std::int32_t level, std::int32_t archiveSize,
                     const ExtraBlockA& extraA, const ExtraBlockB& extraB);

} // namespace dm
