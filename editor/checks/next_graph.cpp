/*
 * Each object has one Next, so the objects form chains that end at 0 or run into a cycle. The
 * constructor peels off objects that nothing unpeeled points to. This leaves treeOrder_ with each
 * peeled object before its Next, and cycles_ with the rest, each cycle in Next order.
 * combineOverWalks pushes values forward through that order, while walkLengths and firstStops go
 * backwards so an object's Next is done first.
 */
#include "next_graph.h"

#include <algorithm>
#include <deque>

namespace dm {

NextGraph::NextGraph(const LevelBlock& level) {
    PerObject<int> incoming{};
    // Object 0 closes every chain, and its own Next is not read.
    for (ObjectIndex index = 1; index < kObjectCount; ++index) {
        next_[index] = static_cast<ObjectIndex>(level.object(index, ObjectRecord::Next));
        ++incoming[next_[index]];
    }
    // Peel off the objects nothing unvisited points to; what is left lies on cycles.
    std::deque<ObjectIndex> ready;
    for (ObjectIndex index = 0; index < kObjectCount; ++index)
        if (incoming[index] == 0)
            ready.push_back(index);
    while (!ready.empty()) {
        const ObjectIndex index = ready.front();
        ready.pop_front();
        treeOrder_.push_back(index);
        // 0 is peeled like any other object, but its Next is never followed.
        if (index != 0 && --incoming[next_[index]] == 0)
            ready.push_back(next_[index]);
    }
    for (ObjectIndex start = 1; start < kObjectCount; ++start) {
        if (incoming[start] == 0)
            continue;
        std::vector<ObjectIndex> cycle;
        // Zeroing each member stops the walk back at start and makes later starts skip this cycle.
        // From 3 with 3 → 12 → 7 → 3, it gives [3, 12, 7].
        for (ObjectIndex index = start; incoming[index] != 0; index = next_[index]) {
            incoming[index] = 0;
            cycle.push_back(index);
        }
        cycles_.push_back(std::move(cycle));
    }
}

template <typename Combine>
PerObject<int> NextGraph::combineOverWalks(const PerObject<int>& seeds, Combine combine) const {
    PerObject<int> result = seeds;
    // By the time an object is reached, it holds the values of every object before it on its
    // walks, and it passes them to its Next.
    for (const ObjectIndex index : treeOrder_)
        if (index != 0)
            result[next_[index]] = combine(result[next_[index]], result[index]);
    // Every walk that reaches a cycle meets all of its members.
    for (const std::vector<ObjectIndex>& cycle : cycles_) {
        int whole = result[cycle.front()];
        for (std::size_t member = 1; member < cycle.size(); ++member)
            whole = combine(whole, result[cycle[member]]);
        for (const ObjectIndex member : cycle)
            result[member] = whole;
    }
    return result;
}

PerObject<int> NextGraph::sumOverWalks(const PerObject<int>& seeds) const {
    return combineOverWalks(seeds, [](int a, int b) { return a + b; });
}

PerObject<int> NextGraph::minOverWalks(const PerObject<int>& seeds) const {
    return combineOverWalks(seeds, [](int a, int b) { return std::min(a, b); });
}

PerObject<int> NextGraph::walkLengths() const {
    PerObject<int> lengths{};
    for (const std::vector<ObjectIndex>& cycle : cycles_)
        for (const ObjectIndex member : cycle)
            lengths[member] = static_cast<int>(cycle.size());
    // Lengths count objects up to the closing 0, or once round a cycle: 4 → 5 → 9 → 0 gives 9 one,
    // 5 two and 4 three.
    for (auto index = treeOrder_.rbegin(); index != treeOrder_.rend(); ++index)
        if (*index != 0)
            lengths[*index] = 1 + lengths[next_[*index]];
    return lengths;
}

PerObject<NextGraph::Stop> NextGraph::firstStops(const ObjectSet& stops) const {
    PerObject<Stop> result{};
    const auto stopAfter = [&](ObjectIndex index) {
        const ObjectIndex after = next_[index];
        if (stops[after])
            return Stop{after, index};
        // When the Next is neither a stop nor 0, the object takes its Next's answer, which must be
        // done already.
        return after == 0 ? Stop{} : result[after];
    };
    for (const std::vector<ObjectIndex>& cycle : cycles_) {
        // Go backwards round the cycle from a member whose Next is a stop, if there is one.
        const std::size_t size = cycle.size();
        std::size_t last = 0;
        while (last < size && !stops[next_[cycle[last]]])
            ++last;
        // When no member's Next is a stop, the cycle's members keep an empty Stop.
        if (last == size)
            continue;
        for (std::size_t step = 0; step < size; ++step) {
            // Example: for cycle [3, 12, 7] with only 3 a stop, the walk starts at 7, which gets
            // {3, 7}. Then 12 and 3 each take {3, 7} in turn.
            const ObjectIndex member = cycle[(last + size - step) % size];
            result[member] = stopAfter(member);
        }
    }
    for (auto index = treeOrder_.rbegin(); index != treeOrder_.rend(); ++index)
        if (*index != 0)
            result[*index] = stopAfter(*index);
    return result;
}

} // namespace dm
