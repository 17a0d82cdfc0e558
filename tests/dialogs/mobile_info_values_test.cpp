#include "dialogs/mobile_info_values.h"

#include <gtest/gtest.h>

#include <vector>

namespace dm {
namespace {

constexpr ObjectIndex kCreature = 17;

std::span<std::uint8_t> record(LevelBlock& level) {
    return level.objectRecord(kCreature);
}

TEST(MobileInfoValues, ReadsEachFieldFromItsBits) {
    LevelBlock level;
    auto bytes = record(level);
    bytes[26] = 200;         // identity
    bytes[14] = 0xA0 | 0x1F; // attitude 2, talked to, other bits set
    bytes[22] = 0x5F;        // home row low nibble 5, bits 0–3 not interpreted
    bytes[23] = 0xFF;        // home column 63, home row bits 4–5 = 3
    bytes[11] = 0x9A;        // goal 10 (bits 1 and 3), target low nibble 9
    bytes[12] = 0xF7;        // target high nibble 7
    bytes[13] = 0xFC;        // level 12
    const MobileInfoValues values = readMobileInfo(level, kCreature);
    EXPECT_EQ(values.whoAmI, 200);
    EXPECT_EQ(values.attitude, 2);
    EXPECT_TRUE(values.talkedTo);
    EXPECT_EQ(values.homeX, 63);
    EXPECT_EQ(values.homeY, 0x35);
    EXPECT_EQ(values.goal, 10);
    EXPECT_EQ(values.gtarg, 0x79);
    EXPECT_EQ(values.level, 12);
    EXPECT_TRUE(values.moving1);
    EXPECT_TRUE(values.moving2);
}

// Typed values are cut to their fields; the home row's two parts land in bytes 22 and 23.
TEST(MobileInfoValues, StoresValuesCutToTheirFields) {
    struct Case {
        const char* what;
        int homeX, homeY, goal, level;
        std::uint8_t byte11, byte13, byte22, byte23;
    };
    const Case cases[] = {
        {"home 63, 63", 63, 63, 0, 0, 0x00, 0x00, 0xF0, 0xFF},
        {"home row 70 is 6", 0, 70, 0, 0, 0x00, 0x00, 0x60, 0x00},
        {"goal 17 is 1, level 16 is 0", 0, 0, 17, 16, 0x01, 0x00, 0x00, 0x00},
        {"negative goal and level", 1, 16, -1, -2, 0x0F, 0x0E, 0x00, 0x05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelBlock level;
        MobileInfoValues values;
        values.homeX = c.homeX;
        values.homeY = c.homeY;
        values.goal = c.goal;
        values.level = c.level;
        storeMobileInfo(level, kCreature, values);
        const auto bytes = record(level);
        EXPECT_EQ(bytes[11], c.byte11);
        EXPECT_EQ(bytes[13], c.byte13);
        EXPECT_EQ(bytes[22], c.byte22);
        EXPECT_EQ(bytes[23], c.byte23);
    }
}

// With either "Moving" bit set on opening, the home row's low four bits stay in byte 22.
TEST(MobileInfoValues, MovingCreaturesKeepTheLowBitsOfTheirHomeRow) {
    for (const std::uint8_t goal : {0x02, 0x08, 0x00}) {
        SCOPED_TRACE(static_cast<int>(goal));
        LevelBlock level;
        record(level)[11] = goal;
        record(level)[22] = 0x53; // home row 5
        MobileInfoValues values = readMobileInfo(level, kCreature);
        ASSERT_EQ(values.homeY, 5);
        values.homeY = 20;
        storeMobileInfo(level, kCreature, values);
        EXPECT_EQ(record(level)[23] & 0x03, 1);
        EXPECT_EQ(record(level)[22], goal == 0 ? 0x43 : 0x53);
    }
}

// The hidden target goes back through its low seven bits only: bit 3 of byte 12 stays, as do the
// byte's top four bits.
TEST(MobileInfoValues, TargetKeepsItsTopBit) {
    LevelBlock level;
    record(level)[12] = 0xA8;
    MobileInfoValues values = readMobileInfo(level, kCreature);
    ASSERT_EQ(values.gtarg, 0x80);
    values.gtarg = 0x35;
    storeMobileInfo(level, kCreature, values);
    EXPECT_EQ(record(level)[11], 0x50);
    EXPECT_EQ(record(level)[12], 0xAB);
}

TEST(MobileInfoValues, StoreLeavesOtherBytesAndStaticObjectsAlone) {
    LevelBlock level;
    level.bytes().fill(0x5A);
    MobileInfoValues values = readMobileInfo(level, kCreature);
    values.whoAmI = 1;
    values.attitude = 3;
    LevelBlock expected = level;
    expected.objectRecord(kCreature)[26] = 1;
    expected.objectRecord(kCreature)[14] = 0xDA;
    storeMobileInfo(level, kCreature, values);
    EXPECT_EQ(level, expected);
    storeMobileInfo(level, 300, values);
    EXPECT_EQ(level, expected);
}

// Every number box is checked before any is taken: one refusal takes none.
TEST(MobileInfoValues, NumberBoxesAreTakenAllOrNone) {
    const MobileNumberTexts good{"63", " 7", "+3", "-2", "255"};
    MobileInfoValues values;
    EXPECT_EQ(takeMobileNumbers(good, values), std::nullopt);
    EXPECT_EQ(values.homeX, 63);
    EXPECT_EQ(values.homeY, 7);
    EXPECT_EQ(values.goal, 3);
    EXPECT_EQ(values.level, -2);
    EXPECT_EQ(values.gtarg, 255);

    struct Case {
        MobileNumberTexts texts;
        std::string message;
    };
    const Case refused[] = {
        {{"1", "2", "3", "4", "x"}, "'x' is not a valid integer value"},
        {{"", "2", "3", "4", "5"}, "'' is not a valid integer value"},
        {{"abc", "1.5", "3", "4", "5"}, "'1.5' is not a valid integer value"}, // home row first
        {{"1", "2", "goal", "4", "5"}, "'goal' is not a valid integer value"},
        {{"1", "2", "3", "99999999999", "5"}, "'99999999999' is not a valid integer value"},
    };
    for (const Case& c : refused) {
        MobileInfoValues untouched;
        untouched.homeX = 40;
        const MobileInfoValues before = untouched;
        EXPECT_EQ(takeMobileNumbers(c.texts, untouched), c.message);
        EXPECT_EQ(untouched.homeX, before.homeX);
        EXPECT_EQ(untouched.homeY, before.homeY);
        EXPECT_EQ(untouched.goal, before.goal);
    }
}

TEST(MobileInfoValues, CreatureListHasALineForEveryIdentity) {
    NameLists names;
    names.NpcNames[16] = "never listed";
    names.NpcNames[17] = "rat";
    names.NpcNames[271] = "last one";
    const std::vector<std::string> lines = creatureListLines(names);
    ASSERT_EQ(lines.size(), 256u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "rat");
    EXPECT_EQ(lines[5], "5 (Unnamed)");
    EXPECT_EQ(lines[255], "last one");
}

} // namespace
} // namespace dm
