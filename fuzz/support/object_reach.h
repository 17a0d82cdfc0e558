#pragma once
// Where the level's chains lead, found by plain walks that meet each object once: the answers the
// targets hold the editor's own search, check and commands against. Walks end at 0 or at an
// object met before, so cycles and self-links end them too.

#include "checks/next_graph.h"

namespace dm::fuzz {

// Every object met by the walk from a tile's FirstObject along Next, and, from each object met
// whose QuantityOrLink is a link (LevelBlock::hasSubChain), by the walk from that link.
ObjectSet reachedObjects(const LevelBlock& level);

// Per object the first tile index (y · 64 + x) whose chain, along Next only, meets it; −1 when no
// tile's chain does. A chain meets object 0 when it ends there rather than in a circle.
PerObject<int> firstTiles(const LevelBlock& level);

// Whether the walk from `first` along Next meets `wanted`.
bool chainMeets(const LevelBlock& level, ObjectIndex first, ObjectIndex wanted);

} // namespace dm::fuzz
