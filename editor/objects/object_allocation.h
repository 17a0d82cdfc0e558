#pragma once
// Taking object records from the free lists and giving them back, and linking a new object into
// a tile's chain or into another object's sub-chain.

#include "level/object_lists.h"
#include "object_tree.h"

namespace dm {

// takeFreeObject: the topmost free index of the kind, or 0, changing nothing, when the list
// holds none or is damaged (popFreeObject).
ObjectIndex takeFreeObject(LevelBlock& level, ObjectKind kind);

// returnFreeObject: puts the index on its kind's free list; a mobile also leaves ActiveMobiles
// (the entries behind it move up). Refused, changing nothing, when the free list is full.
bool returnFreeObject(LevelBlock& level, ObjectIndex index);

// Sibling: the new object heads the chain its node was put into and lies on the floor.
// Content: it heads the sub-chain of the node's parent.
enum class LinkMode { Sibling, Content };

// linkNewObject: the object `index`, whose node was just inserted at `position` as the first node
// of its level, becomes the head of that chain in the level: of the tile's chain at position 0,
// otherwise of the parent's sub-chain, with the former head as its Next. The caller has checked
// that the parent holds a link (LevelBlock::holdsLink): a quantity written over would lose the
// new object. A new mobile gets its start values, its home on `tile`, and is appended to
// ActiveMobiles, which the caller has checked has room.
void linkNewObject(LevelBlock& level, const ObjectTree& tree, std::size_t position,
                   ObjectIndex index, LinkMode mode, Point tile);

// The home tile of a mobile: NpcHomeX and NpcHomeY.
void setMobileHome(LevelBlock& level, ObjectIndex index, Point tile);

} // namespace dm
