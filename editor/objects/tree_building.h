#pragma once
// Filling the tile object tree from the level: the tile's chain at the top level, and under each
// object the sub-chain its link starts, to any depth.

#include "object_tree.h"
#include "resources/name_lists.h"

namespace dm {

// The walk expands at most this many nodes; deeper sub-chains stay unexpanded.
inline constexpr int kMaxTreePasses = 101;

// addChain: a node for `first` and for every object that follows it through Next, as the last
// children of `parent` (top level without one). A chain that comes back to an index it already
// holds is cut there, so a damaged level still gives a finite list.
void addChain(ObjectTree& tree, const LevelBlock& level, const NameLists& names, ObjectIndex first,
              std::optional<std::size_t> parent);

// buildObjectTree: the tree of `tile`, whose FirstObject is `first` (> 0). Node after node in
// position order, each object not yet visited gets its sub-chain added below it; an object that
// occurs twice is expanded once.
void buildObjectTree(ObjectTree& tree, const LevelBlock& level, const NameLists& names, Point tile,
                     ObjectIndex first);

} // namespace dm
