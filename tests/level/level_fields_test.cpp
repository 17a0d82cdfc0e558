/*
 * Checks the bit layout of a level block: where tile, object and counter records lie and which
 * bits each named field reads and writes. Helpers map a chosen test record to its byte offset and
 * to the matching getter or setter, and a byte diff compares a block before and after a write. The
 * field table lists each field's bits apart from the code under test, so writing all ones to a
 * cleared block and zero to a filled one must change exactly those bits. Further tests cover
 * cutting values to field width, record offsets and sizes, access out of range, and when an
 * object's link field holds a link.
 */
#include "level/level_block.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <memory>

namespace {

using dm::LevelBlock;
using dm::ObjectRecord;
using dm::TileWord;

// The test records: one tile, the last mobile object, the last static object, and the counters,
// whose fields are given at block offsets.
enum class Record { Tile, Mobile, Static, Counters };

// Byte offsets of the test records: tile (5, 7), mobile 255, static 1023, the block itself.
std::size_t recordOffset(Record record) {
    // Tiles are 4 bytes in rows of 64 from offset 0, mobile objects 27 bytes from 16384, and
    // static objects, from index 256, 8 bytes from 23296; tile (5, 7) thus starts at (7 × 64 + 5)
    // × 4 = 1812.
    switch (record) {
    case Record::Tile:
        return (7 * 64 + 5) * 4;
    case Record::Mobile:
        return 16384 + 27 * 255;
    case Record::Static:
        return 23296 + 8 * (1023 - 256);
    case Record::Counters:
        // Counter bytes in the table are already block offsets, so their base is 0.
        return 0;
    }
    return 0;
}

// get and set pick the accessor matching the record, so one field case can run on a tile, an
// object or the counters.
std::uint32_t get(const LevelBlock& level, Record record, dm::BitField field) {
    switch (record) {
    case Record::Tile:
        return level.tile(5, 7, field);
    case Record::Mobile:
        return level.object(255, field);
    case Record::Static:
        return level.object(1023, field);
    case Record::Counters:
        return level.counter(field);
    }
    return 0;
}

void set(LevelBlock& level, Record record, dm::BitField field, std::uint32_t value) {
    switch (record) {
    case Record::Tile:
        return level.setTile(5, 7, field, value);
    case Record::Mobile:
        return level.setObject(255, field, value);
    case Record::Static:
        return level.setObject(1023, field, value);
    case Record::Counters:
        return level.setCounter(field, value);
    }
}

// The bytes that differ between two blocks, with the bits that differ.
std::map<std::size_t, std::uint8_t> differences(const LevelBlock& a, const LevelBlock& b) {
    // XOR of the two bytes gives exactly the bits that differ, and bytes with no difference are
    // left out of the map.
    std::map<std::size_t, std::uint8_t> changed;
    for (std::size_t i = 0; i < a.bytes().size(); ++i)
        if (a.bytes()[i] != b.bytes()[i])
            changed[i] = a.bytes()[i] ^ b.bytes()[i];
    return changed;
}

struct FieldCase {
    const char* name;
    dm::BitField field;
    Record record;
    std::map<std::size_t, std::uint8_t> bits; // record byte → the field's bits in it
};

// The expected bits are the layout's byte view, written out independently of the field table.
const FieldCase kFieldCases[] = {
    {"TileType", TileWord::TileType, Record::Tile, {{0, 0x0F}}},
    {"FloorHeight", TileWord::FloorHeight, Record::Tile, {{0, 0xF0}}},
    {"SpecialLight", TileWord::SpecialLight, Record::Tile, {{1, 0x01}}},
    {"TileUnk1", TileWord::TileUnk1, Record::Tile, {{1, 0x02}}},
    {"NoMagic", TileWord::NoMagic, Record::Tile, {{1, 0x40}}},
    {"DoorBit", TileWord::DoorBit, Record::Tile, {{1, 0x80}}},
    {"FirstObject", TileWord::FirstObject, Record::Tile, {{2, 0xC0}, {3, 0xFF}}},
    {"ItemId", ObjectRecord::ItemId, Record::Static, {{0, 0xFF}, {1, 0x01}}},
    {"Unk1Flag", ObjectRecord::Unk1Flag, Record::Static, {{1, 0x02}}},
    {"Unk2Flag", ObjectRecord::Unk2Flag, Record::Static, {{1, 0x04}}},
    {"SpecialObjectFlag", ObjectRecord::SpecialObjectFlag, Record::Static, {{1, 0x08}}},
    {"EnchantedFlag", ObjectRecord::EnchantedFlag, Record::Static, {{1, 0x10}}},
    {"DoorDirectionFlag", ObjectRecord::DoorDirectionFlag, Record::Static, {{1, 0x20}}},
    {"InvisibleFlag", ObjectRecord::InvisibleFlag, Record::Static, {{1, 0x40}}},
    {"QuantityFlag", ObjectRecord::QuantityFlag, Record::Mobile, {{1, 0x80}}},
    {"Height", ObjectRecord::Height, Record::Mobile, {{2, 0x7F}}},
    {"Heading", ObjectRecord::Heading, Record::Mobile, {{2, 0x80}, {3, 0x03}}},
    {"PosY", ObjectRecord::PosY, Record::Static, {{3, 0x1C}}},
    {"PosX", ObjectRecord::PosX, Record::Static, {{3, 0xE0}}},
    {"Quality", ObjectRecord::Quality, Record::Static, {{4, 0x3F}}},
    {"Next", ObjectRecord::Next, Record::Static, {{4, 0xC0}, {5, 0xFF}}},
    {"Owner", ObjectRecord::Owner, Record::Mobile, {{6, 0x3F}}},
    {"QuantityOrLink", ObjectRecord::QuantityOrLink, Record::Static, {{6, 0xC0}, {7, 0xFF}}},
    {"MagicObjectFlag", ObjectRecord::MagicObjectFlag, Record::Static, {{7, 0x80}}},
    {"NpcGoal", ObjectRecord::NpcGoal, Record::Mobile, {{11, 0x0F}}},
    {"NpcGtarg", ObjectRecord::NpcGtarg, Record::Mobile, {{11, 0xF0}, {12, 0x0F}}},
    {"NpcLevel", ObjectRecord::NpcLevel, Record::Mobile, {{13, 0x0F}}},
    {"NpcTalkedTo", ObjectRecord::NpcTalkedTo, Record::Mobile, {{14, 0x20}}},
    {"NpcAttitude", ObjectRecord::NpcAttitude, Record::Mobile, {{14, 0xC0}}},
    {"NpcHomeY", ObjectRecord::NpcHomeY, Record::Mobile, {{22, 0xF0}, {23, 0x03}}},
    {"NpcHomeX", ObjectRecord::NpcHomeX, Record::Mobile, {{23, 0xFC}}},
    {"NpcWhoAmI", ObjectRecord::NpcWhoAmI, Record::Mobile, {{26, 0xFF}}},
    {"ActiveMobileCount",
     dm::LevelCounters::ActiveMobileCount,
     Record::Counters,
     {{31744, 0xFF}, {31745, 0xFF}}},
    {"MobileFreeTop",
     dm::LevelCounters::MobileFreeTop,
     Record::Counters,
     {{31746, 0xFF}, {31747, 0x03}}},
    {"StaticFreeTop",
     dm::LevelCounters::StaticFreeTop,
     Record::Counters,
     {{31748, 0xFF}, {31749, 0x03}}},
};

// A cleared and a filled reference block; each case writes into a fresh or copied block and diffs
// it against the matching reference.
TEST(LevelFields, EachFieldOwnsExactlyItsBitsAndKeepsAllOthers) {
    auto cleared = std::make_unique<LevelBlock>();
    auto filled = std::make_unique<LevelBlock>();
    filled->bytes().fill(0xFF);
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(c.name);
        std::map<std::size_t, std::uint8_t> expected;
        int width = 0;
        // Width counts the field's bits over all its bytes, e.g. FirstObject has 2 + 8 = 10 bits,
        // so allOnes is 1023.
        for (const auto& [at, bits] : c.bits) {
            expected[recordOffset(c.record) + at] = bits;
            width += std::popcount(bits);
        }
        const std::uint32_t allOnes = (1u << width) - 1u;

        auto level = std::make_unique<LevelBlock>();
        set(*level, c.record, c.field, 0xFFFFFFFF); // cut to the field's width
        // Against the cleared block, only the field's bits may have turned on.
        EXPECT_EQ(differences(*level, *cleared), expected);
        EXPECT_EQ(get(*level, c.record, c.field), allOnes);

        *level = *filled;
        set(*level, c.record, c.field, 0);
        // Against the filled block, clearing the field must turn off only its bits, so the setter
        // keeps every neighbouring bit.
        EXPECT_EQ(differences(*level, *filled), expected);
        EXPECT_EQ(get(*level, c.record, c.field), 0u);
    }
}

TEST(LevelFields, ValuesAreCutToTheFieldWidth) {
    auto level = std::make_unique<LevelBlock>();
    level->setObject(300, ObjectRecord::Quality, 0x2A);
    // Next has 10 bits, so 2047 is cut to 1023; Quality shares byte 4 with Next's low bits, and
    // its value must survive the write.
    level->setObject(300, ObjectRecord::Next, 1023 + 1024);
    EXPECT_EQ(level->object(300, ObjectRecord::Next), 1023u);
    EXPECT_EQ(level->object(300, ObjectRecord::Quality), 0x2Au);
    level->setObject(300, ObjectRecord::Height, 200);
    // Height has seven bits, so 200 reads back as 72.
    EXPECT_EQ(level->object(300, ObjectRecord::Height), 200u & 0x7F);
}

TEST(LevelFields, RecordsLieAtTheirOffsets) {
    // Tile (63, 63) starts at 16380, the last 4-byte slot before the object area at 16384.
    EXPECT_EQ(dm::tileOffset(63, 63), 16380u);
    EXPECT_EQ(dm::objectOffset(1), 16384u + 27);
    EXPECT_EQ(dm::objectOffset(255), 23269u);
    // Mobile records 0 to 255 end at 23296, where static records begin, and the last static record
    // ends at 29440.
    EXPECT_EQ(dm::objectOffset(256), 23296u);
    EXPECT_EQ(dm::objectOffset(1023) + dm::objectRecordSize(1023), 29440u);

    auto level = std::make_unique<LevelBlock>();
    // objectRecord gives a writable view of the record's bytes, so a write through it lands at the
    // block offset.
    level->objectRecord(256)[0] = 0x34;
    EXPECT_EQ(level->bytes()[23296], 0x34);
    EXPECT_EQ(level->objectRecord(255).size(), 27u);
    EXPECT_EQ(level->objectRecord(256).size(), 8u);
}

TEST(LevelFields, OutOfRangeAccessReadsZeroAndWritesNothing) {
    auto level = std::make_unique<LevelBlock>();
    level->bytes().fill(0xFF);
    const auto before = level->bytes();
    // A mobile-only field of a static record would lie in the next record.
    EXPECT_EQ(level->object(256, ObjectRecord::NpcWhoAmI), 0u);
    // Writes to a field that would cross into the next record, to object 1024 and to tiles outside
    // 0 to 63 are all dropped, as the unchanged bytes show.
    level->setObject(256, ObjectRecord::NpcWhoAmI, 0);
    level->setObject(1024, ObjectRecord::ItemId, 0);
    level->setTile(64, 0, TileWord::TileType, 0);
    level->setTile(0, -1, TileWord::TileType, 0);
    EXPECT_EQ(level->tile(-1, 0, TileWord::FirstObject), 0u);
    // An object index past 1023 yields an empty view.
    EXPECT_TRUE(level->objectRecord(1024).empty());
    EXPECT_EQ(level->bytes(), before);
}

TEST(LevelFields, SubChainAndLinkFollowTheFlagRule) {
    struct Case {
        const char* name;
        bool quantity, special, enchanted, doorDirection;
        std::uint32_t link;
        bool subChain, holdsLink;
    } cases[] = {
        {"plain link", false, false, false, false, 600, true, true},
        {"no link", false, false, false, false, 0, false, true},
        {"quantity", true, false, false, false, 5, false, false},
        {"quantity 0", true, false, false, false, 0, false, false},
        {"quantity and enchanted", true, false, true, false, 600, false, false},
        {"quantity, enchanted, door direction", true, false, true, true, 600, true, true},
        {"quantity and special", true, true, false, false, 600, true, true},
        {"quantity and special, no link", true, true, false, false, 0, false, true},
        {"quantity, special and enchanted", true, true, true, false, 600, false, false},
    };
    // The cases show a link is held when QuantityFlag is clear, when Quantity and Special are set
    // without Enchanted, or when Quantity, Enchanted and DoorDirection are set without Special; a
    // sub-chain exists only when a link is held and is nonzero.
    auto level = std::make_unique<LevelBlock>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One record is reused, and all four flags and the link are rewritten for each case, so
        // nothing carries over between cases.
        level->setObject(400, ObjectRecord::QuantityFlag, c.quantity);
        level->setObject(400, ObjectRecord::SpecialObjectFlag, c.special);
        level->setObject(400, ObjectRecord::EnchantedFlag, c.enchanted);
        level->setObject(400, ObjectRecord::DoorDirectionFlag, c.doorDirection);
        level->setObject(400, ObjectRecord::QuantityOrLink, c.link);
        EXPECT_EQ(level->hasSubChain(400), c.subChain);
        EXPECT_EQ(level->holdsLink(400), c.holdsLink);
    }
}

} // namespace
