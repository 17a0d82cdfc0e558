#pragma once
// The texts that name objects: the tree's node labels and the side panel's name of the selected
// object, with its enchantment.

#include "level/level_block.h"
#include "resources/name_lists.h"

#include <string>

namespace dm {

// Label endings of the nodes that the object commands add.
inline constexpr const char* kNewObjectLabel = "    New Object";
inline constexpr const char* kNewMobileObjectLabel = "    New Mobile Object";
inline constexpr const char* kPasteObjectLabel = "    Paste Object";

// A node built from the level: the index, three blanks, then ObjectNames[ItemId].
std::string objectNodeLabel(const LevelBlock& level, ObjectIndex index, const NameLists& names);

// The object's name, followed by " of " and the spell name of its enchantment when it has one.
std::string objectNameLabel(const LevelBlock& level, ObjectIndex index, const NameLists& names);

} // namespace dm
