#pragma once
// The chain tables of the object list check and the object search: where each object lies in the
// tile chains, and which objects each object's link leads to. Every walk ends at 0 or where it
// comes back to an object it met before, so a cycle in damaged data ends it too.

#include "next_graph.h"

#include <cstdint>
#include <vector>

namespace dm {

// Per object: −1 when no tile chain meets it; otherwise the tile index (y·64 + x) of the first
// tile whose chain meets it, plus 4096 for every further tile whose chain meets it.
using TileLocations = PerObject<std::int32_t>;

inline constexpr std::int32_t kTileRepeat = 4096;

// The object's QuantityOrLink as an object index, whether its flags make it a link or not.
inline ObjectIndex linkOf(const LevelBlock& level, ObjectIndex index) {
    return static_cast<ObjectIndex>(level.object(index, ObjectRecord::QuantityOrLink));
}

// Every tile chain, tile index 0 … 4095: its FirstObject (0 included), each object after it by
// Next, and the closing 0.
TileLocations buildTileLocations(const LevelBlock& level, const NextGraph& graph);

// The first tile index of the object's entry, −1 when it lies on no tile.
int tileOfObject(const TileLocations& locations, ObjectIndex index);

// For each object, the row of objects its link leads to: the linked object, then each one after it
// by Next, up to the closing 0 (or the first object met again). An object whose QuantityOrLink is
// not a link (LevelBlock::hasSubChain) has an empty row.
class SubChains {
  public:
    SubChains(const LevelBlock& level, const NextGraph& graph);

    // The row's objects, each met once: its count is the number of objects before the 0.
    std::vector<ObjectIndex> row(ObjectIndex index) const;

  private:
    PerObject<ObjectIndex> next_{};
    PerObject<ObjectIndex> starts_{}; // the linked object, 0 for an empty row
    PerObject<int> counts_{};
};

SubChains buildSubChains(const LevelBlock& level, const NextGraph& graph);

// The first position of `wanted` in the row of `holder`, −1 when it is not there.
int positionInSubChain(const SubChains& chains, ObjectIndex holder, ObjectIndex wanted);

// Every object that a link leads to from `starts`: the rows of the starts and, when `transitive`,
// the rows of every object reached, each object expanded once.
ObjectSet reachedByLinks(const LevelBlock& level, const NextGraph& graph, const ObjectSet& starts,
                         bool transitive);

// Whether `target` is reached by links from `start` (reachedByLinks from that one object).
bool linkReaches(const LevelBlock& level, const NextGraph& graph, ObjectIndex target,
                 ObjectIndex start, bool transitive);

} // namespace dm
