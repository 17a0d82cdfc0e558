/*
 * Builds the tile object tree: the tile's chain comes first, then each pass expands one node with
 * its object's sub-chain and picks the first node, in position order, whose object has not yet
 * been expanded.
 */
#include "tree_building.h"

#include "object_names.h"

#include <algorithm>
#include <bitset>

namespace dm {
namespace {

ObjectIndex nextOf(const LevelBlock& level, ObjectIndex index) {
    return static_cast<ObjectIndex>(level.object(index, ObjectRecord::Next));
}

// The first node, in position order, whose object is not in `visited`.
std::optional<std::size_t> firstUnvisited(const ObjectTree& tree,
                                          const std::vector<ObjectIndex>& visited) {
    for (std::size_t position = 0; position < tree.size(); ++position)
        if (std::find(visited.begin(), visited.end(), tree.objectAt(position)) == visited.end())
            return position;
    return std::nullopt;
}

} // namespace

void addChain(ObjectTree& tree, const LevelBlock& level, const NameLists& names, ObjectIndex first,
              std::optional<std::size_t> parent) {
    std::bitset<kObjectCount> inChain;
    // Stops at index 0 or at an index already added, so a chain that loops still gives a finite
    // list.
    for (ObjectIndex n = first; n > 0 && !inChain[n]; n = nextOf(level, n)) {
        inChain[n] = true;
        tree.appendChild(parent, objectNodeLabel(level, n, names));
    }
}

void buildObjectTree(ObjectTree& tree, const LevelBlock& level, const NameLists& names, Point tile,
                     ObjectIndex first) {
    tree.startFor(tile);
    addChain(tree, level, names, first, std::nullopt);
    std::vector<ObjectIndex> visited;
    ObjectIndex current = first;
    std::size_t position = 0;
    for (int passes = 1;; ++passes) {
        visited.push_back(current);
        if (level.hasSubChain(current))
            addChain(tree, level, names,
                     static_cast<ObjectIndex>(level.object(current, ObjectRecord::QuantityOrLink)),
                     position);
        // Rescans from position 0, so nodes the sub-chain just appended are found on later passes
        // and a repeated object is passed over.
        const auto next = firstUnvisited(tree, visited);
        // Ends when every node's object is expanded, after kMaxTreePasses expansions, or when
        // there are no more nodes than expanded objects.
        if (!next || passes >= kMaxTreePasses || tree.size() <= visited.size())
            return;
        position = *next;
        current = tree.objectAt(position);
    }
}

} // namespace dm
