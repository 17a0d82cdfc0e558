/*
 * Builds object labels from a level's ItemId field and the name lists. The tree's node label puts
 * the index first, and the panel label adds the spell when enchantmentSpellIndex finds one.
 */
#include "object_names.h"

#include "level/enchantment_classes.h"

namespace dm {
namespace {

const std::string& objectName(const LevelBlock& level, ObjectIndex index, const NameLists& names) {
    return names.ObjectNames[level.object(index, ObjectRecord::ItemId)];
}

} // namespace

std::string objectNodeLabel(const LevelBlock& level, ObjectIndex index, const NameLists& names) {
    // The index leads the label so labelObjectIndex can read it back from the first four
    // characters.
    return std::to_string(index) + "   " + objectName(level, index, names);
}

std::string objectNameLabel(const LevelBlock& level, ObjectIndex index, const NameLists& names) {
    std::string label = objectName(level, index, names);
    if (const auto spell = enchantmentSpellIndex(enchantmentBitsOf(level, index)))
        label += " of " + names.SpellNames[static_cast<std::size_t>(*spell)];
    return label;
}

} // namespace dm
