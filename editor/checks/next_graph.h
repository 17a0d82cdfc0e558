#pragma once
// The objects' Next fields seen as one graph: every object has exactly one successor, and 0 ends
// every chain. In damaged data a chain may come back to an object it met before (a cycle) instead
// of reaching 0. The graph answers questions about all chain walks at once, in time linear in the
// 1024 records, where walking each chain on its own would be quadratic.

#include "level/level_block.h"

#include <array>
#include <bitset>
#include <vector>

namespace dm {

using ObjectSet = std::bitset<kObjectCount>;
template <typename T> using PerObject = std::array<T, kObjectCount>;

class NextGraph {
  public:
    explicit NextGraph(const LevelBlock& level);

    // Next of the object; 0 for object 0, where every walk ends.
    ObjectIndex next(ObjectIndex index) const { return next_[index]; }

    // The cycles, each in walking order (the Next of each member is the member after it).
    const std::vector<std::vector<ObjectIndex>>& cycles() const { return cycles_; }

    // For every object n: the sum (or the smallest) of `seeds`[d] over the starts d whose walk
    // meets n. A walk meets its start, each object after it by Next, and the closing 0.
    PerObject<int> sumOverWalks(const PerObject<int>& seeds) const;
    PerObject<int> minOverWalks(const PerObject<int>& seeds) const;

    // How many objects the walk from each start meets before 0, each counted once.
    PerObject<int> walkLengths() const;

    // For every object v: the first object e on the walk after v for which `stops`[e] holds, and
    // the object whose Next it is; {0, -1} when the walk reaches 0 or runs round a cycle first.
    struct Stop {
        ObjectIndex object = 0;
        int from = -1;
    };
    PerObject<Stop> firstStops(const ObjectSet& stops) const;

  private:
    template <typename Combine>
    PerObject<int> combineOverWalks(const PerObject<int>& seeds, Combine combine) const;

    PerObject<ObjectIndex> next_{};
    std::vector<ObjectIndex> treeOrder_; // objects on no cycle, each before its Next
    std::vector<std::vector<ObjectIndex>> cycles_;
};

} // namespace dm
