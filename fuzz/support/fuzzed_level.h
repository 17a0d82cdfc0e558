#pragma once
// The level of the targets that work on a level in memory. An input starts with the level:
//   one byte        the base level (modulo baseLevelCount()), made by our own builders
//   one byte        the number of patches
//   per patch       its offset (two bytes, little-endian, modulo kPatchedBytes), its length (one
//                   byte) and its bytes, written over the level block followed by the texture
//                   map; a patch ends where the block it starts in ends
// and goes on with what the target reads next. Patches reach any byte of the level with short
// inputs, so a target spends its time on the level rather than on copying 32 KB of input.

#include "history/level_snapshot.h"
#include "support/input_reader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dm::fuzz {

inline constexpr std::size_t kPatchedBytes = kLevelBlockSize + kTextureMapSize;

// The bases: 0 every byte zero; 1 a new level from the demo's template; 2 … 4 the demo archive's
// showcase, cavern and faulty levels; 5 a small built level (floor, a chest with contents, two
// mobiles). Larger levels, such as the hardest one of the object list check, come as seeds.
std::size_t baseLevelCount();
const LevelSnapshot& baseLevel(std::size_t base);

LevelSnapshot readFuzzedLevel(InputReader& input);

// The level part of an input that gives `level` from base `base`: one patch per run of changed
// bytes. For writing seeds.
std::vector<std::uint8_t> levelInput(std::size_t base, const LevelSnapshot& level);

} // namespace dm::fuzz
