/*
 * Builds every CheckTables field from one NextGraph shared by each walk. The free set is worked
 * out first, because the container search, the first-free stops, the holder counts and the cycle
 * reports all read it.
 */
#include "check_tables.h"

namespace dm {
namespace {

std::uint32_t itemOf(const LevelBlock& level, ObjectIndex index) {
    return level.object(index, ObjectRecord::ItemId);
}

// The objects within kContainerSearchSteps steps by Next of a container's QuantityOrLink: a
// breadth-first search from all of them at once finds each object's nearest one.
ObjectSet locatedByContainers(const LevelBlock& level, const NextGraph& graph,
                              const ObjectSet& free) {
    PerObject<int> distance;
    distance.fill(-1);
    std::vector<ObjectIndex> queue;
    for (ObjectIndex holder = 2; holder < kObjectCount; ++holder) {
        const ObjectIndex start = linkOf(level, holder);
        // Holders 0 and 1 are never searched from. A start already seeded by an earlier holder is
        // queued only once.
        if (free[holder] || kTriggers.holds(itemOf(level, holder)) || start == 0 ||
            distance[start] == 0)
            continue;
        distance[start] = 0;
        queue.push_back(start);
    }
    // Every start is queued at distance 0 before any step is taken, so an object is first reached
    // from its nearest start. Example: a link to 5 with 5 → 9 → 0 gives 5 distance 0 and 9
    // distance 1.
    for (std::size_t position = 0; position < queue.size(); ++position) {
        const ObjectIndex from = queue[position];
        const ObjectIndex to = graph.next(from);
        // An object at distance 101 is itself located, but its Next is not queued, so at most 102
        // objects count from each start.
        if (to == 0 || distance[to] >= 0 || distance[from] == kContainerSearchSteps)
            continue;
        distance[to] = distance[from] + 1;
        queue.push_back(to);
    }
    ObjectSet located;
    for (ObjectIndex index = 0; index < kObjectCount; ++index)
        located[index] = distance[index] >= 0;
    return located;
}

PerObject<int> countHolders(const LevelBlock& level, const NextGraph& graph,
                            const ObjectSet& free) {
    PerObject<int> rowsStartingAt{};
    for (ObjectIndex holder = 0; holder < kObjectCount; ++holder) {
        const std::uint32_t itemId = itemOf(level, holder);
        if (!free[holder] && !kTrapsAndTriggers.holds(itemId) && !kFurniture.holds(itemId) &&
            level.hasSubChain(holder))
            ++rowsStartingAt[linkOf(level, holder)];
    }
    // sumOverWalks carries each count on along Next. Example: when A links to 5 and B links to 9,
    // with 5 → 9 → 0, object 5 gets 1 and object 9 gets 2.
    return graph.sumOverWalks(rowsStartingAt);
}

PerObject<int> cycleReports(const NextGraph& graph, const ObjectSet& free) {
    PerObject<int> closedBy;
    closedBy.fill(-1);
    for (const std::vector<ObjectIndex>& cycle : graph.cycles()) {
        int lowest = -1;
        std::size_t at = 0;
        for (std::size_t member = 0; member < cycle.size(); ++member)
            if (!free[cycle[member]] && (lowest < 0 || cycle[member] < lowest)) {
                lowest = cycle[member];
                at = member;
            }
        // A cycle with no member in use is not reported. For cycle [3, 12, 7] in Next order, 3 is
        // lowest and gets 7, the member before it, whose Next closes the cycle. If 3 is free, 7
        // gets 12.
        if (lowest >= 0)
            closedBy[static_cast<std::size_t>(lowest)] =
                cycle[(at + cycle.size() - 1) % cycle.size()];
    }
    return closedBy;
}

} // namespace

CheckTables buildCheckTables(const LevelBlock& level) {
    const NextGraph graph(level);
    CheckTables tables;
    tables.free = freeObjects(level);
    tables.locations = buildTileLocations(level, graph);
    tables.locatedByContainer = locatedByContainers(level, graph, tables.free);
    tables.freeAfter = graph.firstStops(tables.free);
    ObjectSet statics;
    for (ObjectIndex index = kMobileCount; index < kObjectCount; ++index)
        statics.set(index);
    tables.reachedFromStatics = reachedByLinks(level, graph, statics, true);
    tables.holders = countHolders(level, graph, tables.free);
    tables.cycleClosedBy = cycleReports(graph, tables.free);
    return tables;
}

} // namespace dm
