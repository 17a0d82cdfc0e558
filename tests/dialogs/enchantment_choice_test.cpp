/*
 * Checks the encoding behind the object special choice: storeEnchantment writes a class line and
 * index into an object record, readEnchantment recovers them, and enchantmentNameLines lists the
 * spell names each class offers. The round trip first fills the record with seeded random bytes,
 * so it also shows which bits storing must leave alone.
 */
#include "dialogs/enchantment_choice.h"

#include <gtest/gtest.h>

#include <random>

namespace dm {
namespace {

constexpr ObjectIndex kItem = 400;

NameLists numberedSpells() {
    NameLists names;
    // Each name carries its own index, so a listed name shows which slot it came from.
    for (std::size_t i = 0; i < names.SpellNames.size(); ++i)
        names.SpellNames[i] = "Spell " + std::to_string(i);
    return names;
}

// OK's encoding, byte by byte: byte 1 keeps 0x67 and takes the class's flags, byte 6 keeps the
// owner and takes the index's low two bits, byte 7 is the class's base plus the rest of the index.
// Each class is then recognised again at the same index, whatever the record held before.
TEST(ObjectSpecialChoice, EveryClassAndIndexIsWrittenAndReadBack) {
    const std::uint8_t flags[] = {0x90, 0x98, 0x90, 0x98, 0x98, 0x90, 0x90, 0x90, 0x90};
    const std::uint8_t bases[] = {176, 128, 128, 144, 208, 208, 164, 224, 144};
    // The fixed seed gives the same record bytes on every run.
    std::mt19937 random(12);
    for (int line = 0; line < 9; ++line) {
        for (int index = 0; index < EnchantmentClasses[static_cast<std::size_t>(line)].count;
             ++index) {
            SCOPED_TRACE(testing::Message() << "class " << line << " index " << index);
            LevelBlock level;
            for (std::uint8_t& byte : level.objectRecord(kItem))
                byte = static_cast<std::uint8_t>(random());
            // The level is copied before storing, so the expected bytes are built from the same
            // random record.
            const LevelBlock before = level;
            storeEnchantment(level, kItem, {line, index});

            LevelBlock expected = before;
            auto bytes = expected.objectRecord(kItem);
            // With byte 0xFF and class 0: (0xFF & 0x67) | 0x90 = 0xF7.
            bytes[1] = static_cast<std::uint8_t>((bytes[1] & 0x67) | flags[line]);
            bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x3F) | ((index & 3) << 6));
            // Index 37 in class 1: (37 & 0x7C) / 4 = 9, and 9 + 128 = 137; its low bits 37 & 3 = 1
            // go to the top of byte 6.
            bytes[7] = static_cast<std::uint8_t>((index & 0x7C) / 4 + bases[line]);
            // The whole level is compared, so a change to any byte other than 1, 6 and 7 fails.
            ASSERT_EQ(level, expected);

            const auto read = readEnchantment(level, kItem);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->classLine, line);
            EXPECT_EQ(read->index, index);
        }
    }
}

TEST(ObjectSpecialChoice, RecognisesOnlyEnchantedRecords) {
    struct Case {
        const char* what;
        std::uint8_t byte1;
        std::uint16_t field;
        std::optional<int> classLine;
        int index;
    };
    // The cases show that both 0x80 and 0x10 of byte 1 are needed, that fields below 512 or at 600
    // are not recognised, and that at 832 the 0x08 bit picks class 4 over class 5.
    const Case cases[] = {
        {"quantity flag clear", 0x18, 520, std::nullopt, 0},
        {"field below 512", 0x98, 511, std::nullopt, 0},
        {"field 600 lies between the ranges", 0x90, 600, std::nullopt, 0},
        {"only the special flag", 0x88, 520, std::nullopt, 0},
        {"832 with both flags", 0x98, 832, 4, 0},
        {"832 with only the enchanted flag", 0x90, 832, 5, 0},
        {"item id bit 8 and other flags do not matter", 0xF7, 705, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelBlock level;
        level.objectRecord(kItem)[1] = c.byte1;
        // Only byte 1 is set by hand; the field goes through setObject.
        level.setObject(kItem, ObjectRecord::QuantityOrLink, c.field);
        const auto read = readEnchantment(level, kItem);
        ASSERT_EQ(read.has_value(), c.classLine.has_value());
        if (read) {
            EXPECT_EQ(read->classLine, *c.classLine);
            EXPECT_EQ(read->index, c.index);
        }
    }
}

TEST(ObjectSpecialChoice, ClassesListTheirBlocksOfSpellNames) {
    const NameLists names = numberedSpells();
    // Class 4 with item id 100 offers a single name.
    const auto magic2 = enchantmentNameLines(4, 100, names);
    ASSERT_EQ(magic2.size(), 1u);
    EXPECT_EQ(magic2[0], "Spell 112");
    struct Case {
        int classLine, itemId;
        std::size_t count;
        const char* first;
        const char* last;
    };
    // Class 0's block follows the item id: id 15 starts at Spell 448 and id 16 sixteen names
    // further on.
    const Case cases[] = {
        {0, 15, 16, "Spell 448", "Spell 463"}, {0, 16, 16, "Spell 464", "Spell 479"},
        {1, 0, 64, "Spell 256", "Spell 319"},  {2, 0, 64, "Spell 0", "Spell 63"},
        {3, 0, 16, "Spell 208", "Spell 223"},  {5, 0, 32, "Spell 320", "Spell 351"},
        {6, 0, 48, "Spell 144", "Spell 191"},  {7, 0, 32, "Spell 384", "Spell 415"},
        {8, 0, 16, "Spell 64", "Spell 79"},
    };
    for (const Case& c : cases) {
        const auto lines = enchantmentNameLines(c.classLine, c.itemId, names);
        ASSERT_EQ(lines.size(), c.count) << c.classLine;
        EXPECT_EQ(lines.front(), c.first) << c.classLine;
        EXPECT_EQ(lines.back(), c.last) << c.classLine;
    }
}

} // namespace
} // namespace dm
