#include "dialogs/flags_bits.h"

#include <gtest/gtest.h>

#include <vector>

namespace dm {
namespace {

constexpr ObjectIndex kMobile = 9;
constexpr ObjectIndex kStatic = 700;

std::vector<std::uint8_t> recordOf(const LevelBlock& level, ObjectIndex index) {
    const auto record = level.objectRecord(index);
    return {record.begin(), record.end()};
}

LevelBlock filledWith(std::uint8_t byte) {
    LevelBlock level;
    level.bytes().fill(byte);
    return level;
}

// Each row's check box stands for one bit of the record, at its byte and mask.
TEST(FlagsBits, EachRowIsItsOwnBitOfTheRecord) {
    struct Row {
        int checkBox;
        std::size_t byte;
        std::uint8_t mask;
    };
    const Row rows[] = {{1, 1, 0x02}, {2, 1, 0x04}, {7, 1, 0x08}, {8, 1, 0x10},
                        {3, 1, 0x20}, {4, 1, 0x40}, {5, 1, 0x80}, {6, 7, 0x80}};
    for (std::size_t row = 0; row < FlagRows.size(); ++row) {
        SCOPED_TRACE(FlagRows[row].label);
        ASSERT_EQ(FlagRows[row].checkBoxNumber, rows[row].checkBox);
        LevelBlock level;
        level.objectRecord(kStatic)[rows[row].byte] = rows[row].mask;
        ObjectFlagValues only{};
        only[row] = true;
        EXPECT_EQ(readObjectFlags(level, kStatic), only);

        LevelBlock stored;
        storeObjectFlags(stored, kStatic, only);
        EXPECT_EQ(stored, level);
    }
}

// Storing touches only the eight flag bits of bytes 1 and 7, at the object's own record, and
// keeps bit 8 of ItemId whatever the boxes say.
TEST(FlagsBits, StoringChangesOnlyTheFlagBits) {
    for (const ObjectIndex index : {kMobile, kStatic}) {
        SCOPED_TRACE(index);
        LevelBlock level = filledWith(0xFF);
        storeObjectFlags(level, index, ObjectFlagValues{});
        std::vector<std::uint8_t> expected(objectRecordSize(index), 0xFF);
        expected[1] = 0x01;
        expected[7] = 0x7F;
        EXPECT_EQ(recordOf(level, index), expected);
        level.objectRecord(index)[1] = 0xFF;
        level.objectRecord(index)[7] = 0xFF;
        EXPECT_EQ(level, filledWith(0xFF)) << "a byte outside the record changed";

        LevelBlock cleared = filledWith(0x00);
        ObjectFlagValues all;
        all.fill(true);
        storeObjectFlags(cleared, index, all);
        EXPECT_EQ(cleared.objectRecord(index)[1], 0xFE);
        EXPECT_EQ(cleared.objectRecord(index)[7], 0x80);
    }
}

} // namespace
} // namespace dm
