#pragma once
// Levels for the text form's tests: random bytes in every field, and a small built level whose
// text a test can change field by field.

#include "leveltext/level_content.h"

#include <cstdint>
#include <memory>

namespace dm::test {

// Random bytes in the level block (tiles, records, lists, counters, the bytes no one reads), the
// texture map and both extra blocks (random sizes within their room, forms and room sizes). The
// random counters leave most records in use; with `freeTops` the free lists' tops are random ones
// within their lists, so that many records are free and only their bytes keep them.
std::unique_ptr<LevelContent> randomLevelContent(std::uint32_t seed, bool freeTops);

// Open floor at height 2 on (0, 0) … (9, 9) with the magic-free tile (3, 4), which holds a chest
// (static 256) with a key (257) inside; a creature (mobile 1, active) stands on (5, 5). Slots in
// order, no extra blocks.
struct SmallLevel {
    static constexpr ObjectIndex kChest = 256;
    static constexpr ObjectIndex kKey = 257;
    static constexpr ObjectIndex kCreature = 1;
};
std::unique_ptr<LevelContent> smallLevelContent();

// The offset of the first byte where two byte ranges differ; -1 when they are equal.
long firstDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

} // namespace dm::test
