#pragma once
// The object commands of the Objects mode: New Static Object, New Mobile Object, Delete Object,
// Copy Object and Paste Object. They change the LevelBlock in place, work on the tile whose tree
// is shown and on its selected node, and insert or delete single nodes so the tree keeps matching
// the links. A command the level's lists cannot serve, or one that would put an object into an
// object that holds a quantity (or an enchantment) rather than a link, changes nothing and says
// why.

#include "level/object_lists.h"
#include "object_tree.h"

#include <array>
#include <string>

namespace dm {

// The copied record, kept for the whole run: a level change does not clear it.
struct CopyBuffer {
    enum Kind { Nothing = 0, Mobile = 1, Static = 2 };
    std::array<std::uint8_t, ObjectRecord::MobileSize> bytes{};
    Kind kind = Nothing; // CopyKind

    bool holdsObject() const { return kind != Nothing; }
};

struct CommandOutcome {
    bool changed = false; // the level and the tree changed: redraw the map
    std::string refusal;  // shown to the user when not empty; nothing changed then
};

// The messages of a refused command.
std::string noFreeObjectMessage(ObjectKind kind);
std::string damagedFreeListMessage(ObjectKind kind);
// `holder` is the object the new one would go into: the selected object or its container.
std::string holdsQuantityMessage(ObjectIndex holder, bool holderSelected);
std::string activeMobilesFullMessage();
std::string freeListFullMessage(ObjectIndex index);
std::string staleTreeMessage(ObjectIndex index);

// New Static Object / New Mobile Object. With "Sp-Linked" the object heads the selected object's
// sub-chain; without, it heads the chain the selected node lies in (the tile's chain when no node
// is selected) and lies on the floor. The new node is not selected.
CommandOutcome newObject(LevelBlock& level, ObjectTree& tree, ObjectKind kind, bool spLinked);

// Delete Object: unlinks the selected object, clears its common record part, frees it and removes
// its node with all descendant nodes. Its contents keep their links but no tile reaches them.
// Refused when the field that the tree shows leading to it has been changed since the tree was
// built: unlinking through it would cut off whatever it leads to now.
CommandOutcome deleteObject(LevelBlock& level, ObjectTree& tree);

// Copy Object: the selected object's record, with its Next cleared. False when none is selected.
bool copyObject(const LevelBlock& level, const ObjectTree& tree, CopyBuffer& buffer);

// Paste Object: a new record of the copied kind, the head of the selected object's sub-chain (of
// the tile's chain when none is selected), with the copied fields and a mobile's home on the tile.
CommandOutcome pasteObject(LevelBlock& level, ObjectTree& tree, const CopyBuffer& buffer);

} // namespace dm
