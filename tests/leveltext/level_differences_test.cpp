// The differences between two levels in words: a table of known changes with the lines they give,
// nothing for equal levels, and for random levels a line for any single bit changed anywhere.

#include "level/object_lists.h"
#include "level_samples.h"
#include "leveltext/level_differences.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using dm::LevelContent;
using dm::ObjectRecord;
using dm::test::SmallLevel;

// A labelled edit for the sample level, together with the exact lines, in order, that
// levelDifferences must give for it.
struct KnownChange {
    std::string what;
    std::function<void(LevelContent&)> change;
    std::vector<std::string> lines;
};

TEST(LevelDifferences, EachKnownChangeGivesItsLines) {
    // The tile's third byte is no named field: 0x20 there reads as 0x20 × 65536 = 2097152 in
    // OtherBits. Bytes of a free record and of a static free-list entry past the top count under
    // Unused bytes, reported with the first and last offsets that differ.
    const KnownChange changes[] = {
        {"a tile's type",
         [](LevelContent& c) { c.level.setTile(3, 4, dm::TileWord::TileType, 2); },
         {"Tile (3, 4): TileType 1 (Open) -> 2 (Diagonal, open SE)"}},
        {"a tile's height and flags",
         [](LevelContent& c) {
             // Fields come out in the differences' own order (FloorHeight, SpecialLight, DoorBit),
             // not in the order they were set.
             c.level.setTile(9, 0, dm::TileWord::FloorHeight, 5);
             c.level.setTile(9, 0, dm::TileWord::DoorBit, 1);
             c.level.setTile(9, 0, dm::TileWord::SpecialLight, 1);
         },
         {"Tile (9, 0): FloorHeight 2 -> 5, SpecialLight 0 -> 1, DoorBit 0 -> 1"}},
        {"a type without a name",
         [](LevelContent& c) { c.level.setTile(0, 63, dm::TileWord::TileType, 12); },
         {"Tile (0, 63): TileType 0 (Solid) -> 12"}},
        {"a tile's other bits",
         [](LevelContent& c) { c.level.bytes()[dm::tileOffset(1, 2) + 2] = 0x20; },
         {"Tile (1, 2): OtherBits 0 -> 2097152"}},
        {"fields of an object",
         [](LevelContent& c) {
             // Here too Quality comes before Owner in the line, although it is set second.
             c.level.setObject(SmallLevel::kKey, ObjectRecord::Owner, 7);
             c.level.setObject(SmallLevel::kKey, ObjectRecord::Quality, 40);
         },
         {"Object 257: Quality 0 -> 40, Owner 0 -> 7"}},
        {"a creature's attitude and other bytes",
         [](LevelContent& c) {
             c.level.setObject(SmallLevel::kCreature, ObjectRecord::NpcAttitude, 3);
             // Byte 9 is no named field, so it shows in the 19-byte OtherBytes dump, as the dump's
             // second byte.
             c.level.objectRecord(SmallLevel::kCreature)[9] = 0xAB;
         },
         {"Object 1: NpcAttitude 0 -> 3, OtherBytes 00000000000000000000000000000000000000 -> "
          "00ab0000000000000000000000000000000000"}},
        {"an object taken from the free list",
         [](LevelContent& c) {
             // Taking record 258 from the static free list lowers the top from 765 to 764 and
             // empties entry 765. The key's Next then points at 258, which is reported as added
             // with ItemId 0x91 = 145.
             const dm::ObjectIndex added = dm::popFreeObject(c.level, dm::ObjectKind::Static);
             c.level.setObject(added, ObjectRecord::ItemId, 0x91);
             c.level.setObject(SmallLevel::kKey, ObjectRecord::Next, added);
         },
         {"Object 257: Next 0 -> 258", "Object 258 added: ItemId 145", "StaticFreeTop: 765 -> 764",
          "StaticFreeList entry 765: 258 -> none"}},
        {"an object given back",
         [](LevelContent& c) {
             // The chest's link to the key is cleared before the key goes back on the free list.
             // That raises the top to 766 and puts 257 in entry 766, and the removed record is
             // listed with its ItemId.
             c.level.setObject(SmallLevel::kChest, ObjectRecord::QuantityOrLink, 0);
             dm::pushFreeObject(c.level, SmallLevel::kKey);
         },
         {"Object 256: QuantityOrLink 257 -> 0", "Object 257 removed: ItemId 144",
          "StaticFreeTop: 765 -> 766", "StaticFreeList entry 766: none -> 257"}},
        {"an active mobile",
         [](LevelContent& c) { dm::appendActiveMobile(c.level, 9); },
         {"ActiveMobileCount: 1 -> 2", "ActiveMobiles entry 1: none -> 9"}},
        {"texture and door slots",
         [](LevelContent& c) {
             // The slots start in order, so slot 3 holds 3 and door slot 5 holds 5.
             c.textureMap.setTextureSlot(3, 40);
             c.textureMap.setDoorSlot(5, 1);
         },
         {"Texture slot 3: 3 -> 40", "Door slot 5: 5 -> 1"}},
        {"an extra block",
         [](LevelContent& c) {
             // The extra block's line gives its sizes and its form, not its bytes.
             c.extraB.dataSize = 3;
             c.extraB.bytes[1] = 9;
             c.extraB.compressed = true;
         },
         {"ExtraBlockB: Compressed false -> true, data 0 bytes -> 3 bytes"}},
        {"an extra block's bytes and room",
         [](LevelContent& c) {
             c.extraA.dataSize = 2;
             c.extraA.roomSize = 2;
         },
         {"ExtraBlockA: RoomSize 0 -> 2, data 0 bytes -> 2 bytes"}},
        {"a free record's bytes",
         [](LevelContent& c) { c.level.objectRecord(700)[3] = 1; },
         {"Unused bytes: 1 differ, at offsets 26851 to 26851"}},
        {"a stale free list entry and the bytes no one reads",
         [](LevelContent& c) {
             // Entry 767 lies past the top of 765. Its byte at offset 31482 and byte 31750 are the
             // first and last of the range reported.
             c.level.bytes()[dm::kStaticFreeListOffset + 2 * 767] = 5;
             c.level.bytes()[31750] = 1;
         },
         {"Unused bytes: 2 differ, at offsets 31482 to 31750"}},
    };
    // Each change starts from a fresh sample level, so changes never add up, and a level compared
    // with itself gives no lines.
    const auto before = dm::test::smallLevelContent();
    EXPECT_TRUE(dm::levelDifferences(*before, *before).empty());
    for (const KnownChange& known : changes) {
        SCOPED_TRACE(known.what);
        auto after = dm::test::smallLevelContent();
        known.change(*after);
        EXPECT_EQ(dm::levelDifferences(*before, *after), known.lines);
    }
}

// Flips one bit somewhere in the level, the texture map or an extra block's data.
void flipRandomBit(LevelContent& content, std::mt19937& random) {
    // The position is drawn over the level block, the texture map and the data bytes of both extra
    // blocks, in that order, then reduced by each part's size. For example, a draw of
    // kLevelBlockSize + kTextureMapSize + extraA + 1 changes byte 1 of extra block B. Bytes past
    // dataSize are never touched.
    const std::size_t extraA = static_cast<std::size_t>(content.extraA.dataSize);
    const std::size_t extraB = static_cast<std::size_t>(content.extraB.dataSize);
    std::size_t at = random() % (dm::kLevelBlockSize + dm::kTextureMapSize + extraA + extraB);
    const auto bit = static_cast<std::uint8_t>(1u << (random() % 8));
    if (at < dm::kLevelBlockSize) {
        content.level.bytes()[at] ^= bit;
        return;
    }
    at -= dm::kLevelBlockSize;
    if (at < dm::kTextureMapSize) {
        content.textureMap.bytes()[at] ^= bit;
        return;
    }
    at -= dm::kTextureMapSize;
    if (at < extraA)
        content.extraA.bytes[at] ^= bit;
    else
        content.extraB.bytes[at - extraA] ^= bit;
}

// Before and after come from the same seed, so they are equal until one bit of after is flipped. A
// single generator seeded with 7 picks the bits for all 40 levels, and even seeds also get random
// free-list tops.
TEST(LevelDifferences, AnyBitChangedAnywhereGivesALineAndEqualLevelsNone) {
    std::mt19937 random(7);
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto before = dm::test::randomLevelContent(seed, seed % 2 == 0);
        EXPECT_TRUE(dm::levelDifferences(*before, *before).empty());
        auto after = dm::test::randomLevelContent(seed, seed % 2 == 0);
        flipRandomBit(*after, random);
        EXPECT_FALSE(dm::levelDifferences(*before, *after).empty());
    }
}

} // namespace
