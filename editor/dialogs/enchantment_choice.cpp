/*
 * Translates between an object's enchantment bits and the dialog's class-and-name choice through
 * EnchantmentClasses: reading decodes the bits, listing takes consecutive spell names from the
 * class's base, and storing writes three flags plus offset and index.
 */
#include "enchantment_choice.h"

namespace dm {
namespace {

using R = ObjectRecord;

// at() throws std::out_of_range for a line outside the table instead of reading past its end.
const EnchantmentClass& classOfLine(int classLine) {
    return EnchantmentClasses.at(static_cast<std::size_t>(classLine));
}

} // namespace

std::optional<EnchantmentChoice> readEnchantment(const LevelBlock& level, ObjectIndex index) {
    return decodeEnchantment(enchantmentBitsOf(level, index));
}

std::vector<std::string> enchantmentNameLines(int classLine, int itemId, const NameLists& names) {
    const EnchantmentClass& listed = classOfLine(classLine);
    const int first = enchantmentSpellBase(listed, itemId);
    std::vector<std::string> lines;
    for (int position = 0; position < listed.count; ++position)
        lines.push_back(names.SpellNames[static_cast<std::size_t>(first + position)]);
    return lines;
}

void storeEnchantment(LevelBlock& level, ObjectIndex index, EnchantmentChoice choice) {
    const EnchantmentClass& chosen = classOfLine(choice.classLine);
    level.setObject(index, R::QuantityFlag, 1);
    level.setObject(index, R::EnchantedFlag, 1);
    level.setObject(index, R::SpecialObjectFlag, chosen.special ? 1 : 0);
    // For example, a class whose fieldOffset is 10 with index 3 chosen stores 13.
    level.setObject(index, R::QuantityOrLink,
                    static_cast<std::uint32_t>(chosen.fieldOffset + choice.index));
}

} // namespace dm
