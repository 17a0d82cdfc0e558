/*
 * Derives per-object tables from a level block and a NextGraph. Tile locations come from each
 * tile's first-object word: counts and first tiles per object are combined through the graph's
 * sumOverWalks and minOverWalks. SubChains records, for each object with a sub-chain, its link and
 * walk length so that row() can list the members by following next. reachedByLinks runs a queue
 * over link chains, optionally following the members' own chains.
 */
#include "chain_tables.h"

#include <algorithm>
#include <limits>

namespace dm {
namespace {

constexpr int kTileCount = kMapSize * kMapSize;
constexpr std::uint32_t kTileIndexMask = 0xFFF;

} // namespace

TileLocations buildTileLocations(const LevelBlock& level, const NextGraph& graph) {
    PerObject<int> tilesStartingAt{};
    PerObject<int> firstTileStartingAt;
    // Starts at int max so that std::min picks the smallest tile that names each object.
    firstTileStartingAt.fill(std::numeric_limits<int>::max());
    for (int tile = 0; tile < kTileCount; ++tile) {
        const auto first = static_cast<ObjectIndex>(
            level.tile(tile % kMapSize, tile / kMapSize, TileWord::FirstObject));
        ++tilesStartingAt[first];
        firstTileStartingAt[first] = std::min(firstTileStartingAt[first], tile);
    }
    const PerObject<int> meetings = graph.sumOverWalks(tilesStartingAt);
    const PerObject<int> firstTiles = graph.minOverWalks(firstTileStartingAt);
    TileLocations locations;
    for (ObjectIndex index = 0; index < kObjectCount; ++index)
        locations[index] =
            meetings[index] == 0 ? -1 : firstTiles[index] + kTileRepeat * (meetings[index] - 1);
    return locations;
}

int tileOfObject(const TileLocations& locations, ObjectIndex index) {
    const std::int32_t entry = locations[index];
    // The low 12 bits of the entry are returned; a negative entry stays −1.
    return entry < 0 ? -1 : static_cast<int>(static_cast<std::uint32_t>(entry) & kTileIndexMask);
}

SubChains::SubChains(const LevelBlock& level, const NextGraph& graph) {
    const PerObject<int> lengths = graph.walkLengths();
    for (ObjectIndex index = 0; index < kObjectCount; ++index) {
        // next_ is filled for every object; starts_ and counts_ only for objects with a sub-chain.
        next_[index] = graph.next(index);
        if (!level.hasSubChain(index))
            continue;
        starts_[index] = linkOf(level, index);
        // The row length is the walk length counted from the chain's first member.
        counts_[index] = lengths[starts_[index]];
    }
}

std::vector<ObjectIndex> SubChains::row(ObjectIndex index) const {
    std::vector<ObjectIndex> objects;
    objects.reserve(static_cast<std::size_t>(counts_[index]));
    ObjectIndex member = starts_[index];
    // Follows next_ counts_[index] times from the start, so the row always has exactly that many
    // entries.
    for (int position = 0; position < counts_[index]; ++position, member = next_[member])
        objects.push_back(member);
    return objects;
}

SubChains buildSubChains(const LevelBlock& level, const NextGraph& graph) {
    return SubChains(level, graph);
}

int positionInSubChain(const SubChains& chains, ObjectIndex holder, ObjectIndex wanted) {
    const std::vector<ObjectIndex> row = chains.row(holder);
    const auto found = std::find(row.begin(), row.end(), wanted);
    return found == row.end() ? -1 : static_cast<int>(found - row.begin());
}

ObjectSet reachedByLinks(const LevelBlock& level, const NextGraph& graph, const ObjectSet& starts,
                         bool transitive) {
    ObjectSet reached;
    ObjectSet expanded;
    std::vector<ObjectIndex> queue;
    for (ObjectIndex index = 0; index < kObjectCount; ++index)
        if (starts[index])
            queue.push_back(index);
    // The loop is index-based because push_back below may reallocate the queue while it is being
    // walked.
    for (std::size_t position = 0; position < queue.size(); ++position) {
        const ObjectIndex holder = queue[position];
        // Each holder is expanded at most once, which ends the walk even when links form cycles.
        if (expanded[holder] || !level.hasSubChain(holder))
            continue;
        expanded.set(holder);
        // What is reached already has its whole chain reached: the walk stops there.
        for (ObjectIndex member = linkOf(level, holder); member != 0 && !reached[member];
             member = graph.next(member)) {
            reached.set(member);
            // Only in transitive mode do members have their own chains expanded.
            if (transitive)
                queue.push_back(member);
        }
    }
    return reached;
}

bool linkReaches(const LevelBlock& level, const NextGraph& graph, ObjectIndex target,
                 ObjectIndex start, bool transitive) {
    ObjectSet starts;
    starts.set(start);
    // The bound test runs first, so an out-of-range target returns false without any walk.
    return target < kObjectCount && reachedByLinks(level, graph, starts, transitive).test(target);
}

} // namespace dm
