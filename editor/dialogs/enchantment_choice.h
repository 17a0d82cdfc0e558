#pragma once
// The Object Special dialog's rules: which enchantment class and name a static object carries, the
// names each class lists, and the encoding OK writes (EnchantmentClasses holds the table).

#include "level/enchantment_classes.h"
#include "level/level_block.h"
#include "resources/name_lists.h"

#include <optional>
#include <string>
#include <vector>

namespace dm {

// The class and name the object carries, as the dialog recognises them on opening.
std::optional<EnchantmentChoice> readEnchantment(const LevelBlock& level, ObjectIndex index);

// The names a class lists for an object of the given item id, one per index of the class.
std::vector<std::string> enchantmentNameLines(int classLine, int itemId, const NameLists& names);

// Sets QuantityFlag and EnchantedFlag, SpecialObjectFlag as the class says, and QuantityOrLink to
// the class's first value + the index. Owner, ItemId and the other flags stay. The index must lie
// inside the class.
void storeEnchantment(LevelBlock& level, ObjectIndex index, EnchantmentChoice choice);

} // namespace dm
