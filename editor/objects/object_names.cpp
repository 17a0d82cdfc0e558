#include "object_names.h"

#include "level/enchantment_classes.h"

namespace dm {
namespace {

const std::string& objectName(const LevelBlock& level, ObjectIndex index, const NameLists& names) {
    return names.ObjectNames[level.object(index, ObjectRecord::ItemId)];
}

} // namespace

std::string objectNodeLabel(const LevelBlock& level, ObjectIndex index, const NameLists& names) {
    return std::to_string(index) + "   " + objectName(level, index, names);
}

std::string objectNameLabel(const LevelBlock& level, ObjectIndex index, const NameLists& names) {
    const auto flag = [&](BitField field) { return level.object(index, field) != 0; };
    const EnchantmentBits bits{
        .itemId = static_cast<int>(level.object(index, ObjectRecord::ItemId)),
        .quantityFlag = flag(ObjectRecord::QuantityFlag),
        .specialFlag = flag(ObjectRecord::SpecialObjectFlag),
        .enchantedFlag = flag(ObjectRecord::EnchantedFlag),
        .field = static_cast<int>(level.object(index, ObjectRecord::QuantityOrLink))};
    std::string label = objectName(level, index, names);
    if (const auto spell = enchantmentSpellIndex(bits))
        label += " of " + names.SpellNames[static_cast<std::size_t>(*spell)];
    return label;
}

} // namespace dm
