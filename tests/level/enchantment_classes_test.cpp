/*
 * Checks the decoding of an object's enchantment bits into a class line and an index within that
 * class, and the spell index taken from the same bits for the item label. The class table is
 * walked so every listed field decodes back to itself, then single cases show how the special
 * flag, the other two flags and the item id choose or reject a result.
 */
#include "level/enchantment_classes.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

// Builds bits with both true members fixed, leaving the item id, the special flag and the field to
// vary per case.
EnchantmentBits enchanted(int itemId, bool special, int field) {
    return EnchantmentBits{itemId, true, special, true, field};
}

TEST(EnchantmentClasses, EveryClassAndIndexDecodesToItself) {
    for (int line = 0; line < static_cast<int>(EnchantmentClasses.size()); ++line) {
        const EnchantmentClass& enchantmentClass = EnchantmentClasses[static_cast<std::size_t>(line)];
        for (int index = 0; index < enchantmentClass.count; ++index) {
            // Each field from the class's offset up to offset plus count minus one must decode
            // back to that class line and to its position within the range.
            const auto decoded =
                decodeEnchantment(enchanted(20, enchantmentClass.special,
                                            enchantmentClass.fieldOffset + index));
            ASSERT_TRUE(decoded) << enchantmentClass.name << " " << index;
            EXPECT_EQ(decoded->classLine, line) << enchantmentClass.name << " " << index;
            EXPECT_EQ(decoded->index, index) << enchantmentClass.name << " " << index;
        }
    }
}

TEST(EnchantmentClasses, FieldOf832DependsOnTheFlagPair) {
    // The same field 832 falls in different classes depending on the special flag.
    EXPECT_EQ(decodeEnchantment(enchanted(20, true, 832))->classLine, 4);  // "Magic2"
    EXPECT_EQ(decodeEnchantment(enchanted(20, false, 832))->classLine, 5); // "Magic3", first name
    EXPECT_EQ(decodeEnchantment(enchanted(20, false, 832))->index, 0);
}

TEST(EnchantmentClasses, UnrecognisedCombinations) {
    // Fields that lie in no class for the given flag setting decode to nothing.
    EXPECT_FALSE(decodeEnchantment(enchanted(20, false, 600)));
    EXPECT_FALSE(decodeEnchantment(enchanted(20, true, 700)));
    EXPECT_FALSE(decodeEnchantment(enchanted(20, false, 511)));
    EXPECT_FALSE(decodeEnchantment({20, false, false, true, 520}));  // QuantityFlag clear
    EXPECT_FALSE(decodeEnchantment({20, true, true, false, 520}));   // only SpecialObjectFlag
    EXPECT_FALSE(decodeEnchantment(enchanted(5, true, 705)));        // "Special1" needs it clear
}

TEST(EnchantmentClasses, SpellNameIndexForTheLabel) {
    struct Case {
        int itemId;
        bool special;
        int field;
        std::optional<int> spell;
    };
    // For the item-20 cases with the special flag clear, the spell index is the field minus 512,
    // e.g. 700 gives 188; the item id matters too, as field 705 gives 449 for item 5 but 465 for
    // item 16.
    const Case cases[] = {
        {5, false, 705, 449},   {5, true, 705, 449},    {16, false, 705, 465},
        {20, true, 512, 256},   {20, false, 575, 63},   {20, true, 591, 223},
        {20, false, 576, 64},   {20, false, 700, 188},  {20, true, 700, std::nullopt},
        {20, true, 832, 112},   {20, false, 863, 351},  {20, true, 833, std::nullopt},
        {20, false, 927, 415},  {20, false, 600, std::nullopt}, {20, false, 928, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(enchantmentSpellIndex(enchanted(c.itemId, c.special, c.field)), c.spell)
            << c.itemId << " " << c.special << " " << c.field;
    // Without the enchanted flag no spell index is given, even for a field that decodes with it
    // set.
    EXPECT_FALSE(enchantmentSpellIndex({20, true, false, false, 520})); // EnchantedFlag clear
}

} // namespace
} // namespace dm
