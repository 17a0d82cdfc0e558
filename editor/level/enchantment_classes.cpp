/*
 * Decodes an object's enchantment from its quantity, special and enchanted flags and its
 * QuantityOrLink value. It searches the class table in order for the first class whose range and
 * special flag fit. The dialog's decoding and the object tree's spell lookup share this search.
 * They differ only in whether the Special1 class ignores SpecialObjectFlag.
 */
#include "enchantment_classes.h"

namespace dm {

namespace {

constexpr int FirstEnchantedValue = 512;
constexpr int Special1Line = 0;
constexpr int FirstHighItemId = 16;

bool inRange(const EnchantmentClass& enchantmentClass, int field) {
    return field >= enchantmentClass.fieldOffset &&
           field < enchantmentClass.fieldOffset + enchantmentClass.count;
}

bool carriesEnchantment(const EnchantmentBits& bits) {
    return bits.quantityFlag && bits.enchantedFlag && bits.field >= FirstEnchantedValue;
}

// The class whose range holds the field and whose SpecialObjectFlag matches. No two classes
// with the same flag overlap, so at most one matches.
std::optional<int> matchingClass(const EnchantmentBits& bits, bool ignoreSpecialForSpecial1) {
    for (int line = 0; line < static_cast<int>(EnchantmentClasses.size()); ++line) {
        const EnchantmentClass& candidate = EnchantmentClasses[static_cast<std::size_t>(line)];
        const bool flagsMatch = candidate.special == bits.specialFlag ||
                                (ignoreSpecialForSpecial1 && line == Special1Line);
        if (flagsMatch && inRange(candidate, bits.field))
            return line;
    }
    return std::nullopt;
}

} // namespace

EnchantmentBits enchantmentBitsOf(const LevelBlock& level, ObjectIndex index) {
    const auto flag = [&](BitField field) { return level.object(index, field) != 0; };
    // Each read goes through LevelBlock::object, so an index above 1023 yields all zeros and
    // therefore no enchantment.
    return {.itemId = static_cast<int>(level.object(index, ObjectRecord::ItemId)),
            .quantityFlag = flag(ObjectRecord::QuantityFlag),
            .specialFlag = flag(ObjectRecord::SpecialObjectFlag),
            .enchantedFlag = flag(ObjectRecord::EnchantedFlag),
            .field = static_cast<int>(level.object(index, ObjectRecord::QuantityOrLink))};
}

int enchantmentSpellBase(const EnchantmentClass& enchantmentClass, int itemId) {
    return itemId < FirstHighItemId ? enchantmentClass.spellBase
                                    : enchantmentClass.spellBaseHighIds;
}

std::optional<EnchantmentChoice> decodeEnchantment(const EnchantmentBits& bits) {
    if (!carriesEnchantment(bits))
        return std::nullopt;
    // Take SpecialObjectFlag set and field 710. The strict search finds no class, because Magic1,
    // Special2 and Magic2 cover only 512–575, 576–591 and 832, so the dialog shows none.
    const auto line = matchingClass(bits, false);
    if (!line)
        return std::nullopt;
    const EnchantmentClass& found = EnchantmentClasses[static_cast<std::size_t>(*line)];
    return EnchantmentChoice{*line, bits.field - found.fieldOffset};
}

std::optional<int> enchantmentSpellIndex(const EnchantmentBits& bits) {
    if (!carriesEnchantment(bits))
        return std::nullopt;
    // The same bits match Special1 (704–719) here at index 6. Item id 3 gives SpellNames entry 448
    // + 6 = 454, and item id 20 gives 464 + 6 = 470.
    const auto line = matchingClass(bits, true);
    if (!line)
        return std::nullopt;
    const EnchantmentClass& found = EnchantmentClasses[static_cast<std::size_t>(*line)];
    return enchantmentSpellBase(found, bits.itemId) + bits.field - found.fieldOffset;
}

} // namespace dm
