#pragma once
// Random levels for comparing the check with its step-by-step reference: a pool of objects with
// random items, flags, Next and links (so chains share tails, run in circles and into free
// records), random tile chains, and free lists that sometimes hold records of the pool, entries
// with high bits set or of the other kind, or a top beyond the list.

#include "level/level_block.h"

#include <cstdint>

namespace dm::test {

LevelBlock randomCheckLevel(std::uint32_t seed);

} // namespace dm::test
