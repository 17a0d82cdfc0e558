/*
 * Tests the free object lists and the active mobile list kept inside a LevelBlock. Each free list
 * is a counter word, whose low 10 bits hold the index of the top entry (0x3FF when empty), plus an
 * array of 16-bit entries whose low 10 bits name an object. The tests write these words directly
 * and check the list functions against them. The active mobile list is a count plus one byte per
 * mobile, starting at byte 31484.
 */
#include "common/little_endian.h"
#include "level/object_lists.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using dm::LevelBlock;
using dm::ObjectKind;

// Byte offsets in the level block. The mobile array holds (29948 - 29440) / 2 = 254 entries,
// indices 0 to 253. The static array holds 768 entries, ending at 29948 + 1536 = 31484, where the
// active mobile list begins.
constexpr std::size_t kMobileTop = 31746;
constexpr std::size_t kStaticTop = 31748;
constexpr std::size_t kMobileEntries = 29440;
constexpr std::size_t kStaticEntries = 29948;

// Little-endian 16-bit access at a byte offset of the level block.
std::uint16_t word(const LevelBlock& level, std::size_t at) {
    return dm::readU16(level.bytes(), at);
}
void setWord(LevelBlock& level, std::size_t at, std::uint16_t value) {
    dm::writeU16(level.bytes(), at, value);
}

TEST(FreeLists, PopTakesTheTopEntryAndTheLastPopEmptiesTheList) {
    auto level = std::make_unique<LevelBlock>();
    setWord(*level, kStaticEntries, 0xFC00 | 700); // bits 10–15 of an entry are ignored
    setWord(*level, kStaticTop, 0xFC00);           // top 0, high bits set
    EXPECT_EQ(dm::freeObjectCount(*level, ObjectKind::Static), 1);
    EXPECT_EQ(dm::topFreeObject(*level, ObjectKind::Static), 700);
    EXPECT_EQ(word(*level, kStaticTop), 0xFC00); // looking changes nothing

    EXPECT_EQ(dm::popFreeObject(*level, ObjectKind::Static), 700);
    EXPECT_EQ(word(*level, kStaticTop), 0x3FF); // bits 10–15 written as 0
    // Once the top is 0x3FF, freeListTop reads -1.
    EXPECT_EQ(dm::freeListTop(*level, ObjectKind::Static), -1);
    EXPECT_EQ(dm::freeObjectCount(*level, ObjectKind::Static), 0);
    // Popping an empty list yields 0 and writes nothing.
    EXPECT_EQ(dm::popFreeObject(*level, ObjectKind::Static), 0);
    EXPECT_EQ(word(*level, kStaticTop), 0x3FF);

    // The list is chosen from the object number: 300 is 256 or more, so it goes on the static
    // list, whose top moves from empty to 0 while entry 0 takes 300.
    EXPECT_TRUE(dm::pushFreeObject(*level, 300));
    EXPECT_EQ(word(*level, kStaticTop), 0);
    EXPECT_EQ(word(*level, kStaticEntries), 300);
    EXPECT_TRUE(dm::pushFreeObject(*level, 301));
    EXPECT_EQ(word(*level, kStaticEntries + 2), 301);
    EXPECT_EQ(dm::popFreeObject(*level, ObjectKind::Static), 301);
    EXPECT_EQ(word(*level, kStaticTop), 0);
}

// A top that names no entry, or a top entry that names no object of the list's kind, is a
// damaged list: it yields no object and the pop changes nothing.
TEST(FreeLists, DamagedListsYieldNoObjectAndKeepTheCounter) {
    const struct {
        const char* name;
        ObjectKind kind;
        std::uint16_t counter;
        std::uint16_t topEntry; // written at entry 3 when the counter is 3
    } cases[] = {
        {"mobile top 254", ObjectKind::Mobile, 254, 0},
        {"mobile top 0x3FE", ObjectKind::Mobile, 0x3FE, 0},
        {"mobile counter 0xFFFF", ObjectKind::Mobile, 0xFFFF, 0},
        {"static top 768", ObjectKind::Static, 768, 0},
        {"static list empty", ObjectKind::Static, 0x3FF, 0},
        {"mobile entry 0", ObjectKind::Mobile, 3, 0xFC00},
        {"mobile entry names a static", ObjectKind::Mobile, 3, 300},
        {"static entry 0", ObjectKind::Static, 3, 0},
        {"static entry names a mobile", ObjectKind::Static, 3, 0x400 | 17},
    };
    // The cases are tops past the last index (254 mobile, 768 static); 0xFFFF, whose low bits read
    // 0x3FF; and top entries naming object 0 or an object of the other kind, where 0x400 | 17
    // reads as 17 once bits 10 to 15 are dropped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = std::make_unique<LevelBlock>();
        // Every byte is set to 0x21, so a stray write anywhere shows in the comparison.
        level->bytes().fill(0x21);
        const bool mobile = c.kind == ObjectKind::Mobile;
        setWord(*level, mobile ? kMobileTop : kStaticTop, c.counter);
        setWord(*level, (mobile ? kMobileEntries : kStaticEntries) + 2 * 3, c.topEntry);
        const auto before = level->bytes();
        EXPECT_EQ(dm::topFreeObject(*level, c.kind), 0);
        EXPECT_EQ(dm::popFreeObject(*level, c.kind), 0);
        EXPECT_EQ(level->bytes(), before);
    }
}

TEST(FreeLists, PushOntoAFullListIsRefusedAndTheDataBehindItKept) {
    auto level = std::make_unique<LevelBlock>();
    // Top 253 is the last of the 254 mobile entries. The list is full, and entry 254 would be the
    // first static entry's word.
    setWord(*level, kMobileTop, 253);
    setWord(*level, kStaticEntries, 0x1234); // the first static entry follows the mobile list
    const auto before = level->bytes();
    EXPECT_FALSE(dm::pushFreeObject(*level, 17));
    EXPECT_EQ(level->bytes(), before);

    // A full static list, top 767, refuses as well.
    setWord(*level, kStaticTop, 767);
    EXPECT_FALSE(dm::pushFreeObject(*level, 500));
    setWord(*level, kMobileTop, 252);
    EXPECT_TRUE(dm::pushFreeObject(*level, 17));
    EXPECT_EQ(word(*level, kMobileEntries + 2 * 253), 17);
    EXPECT_EQ(word(*level, kStaticEntries), 0x1234);
}

// Reads through the API, count first, so an oversized counter is limited the way activeMobileCount
// limits it.
std::vector<int> activeMobiles(const LevelBlock& level) {
    std::vector<int> indices;
    for (std::size_t i = 0; i < dm::activeMobileCount(level); ++i)
        indices.push_back(dm::activeMobile(level, i));
    return indices;
}

TEST(ActiveMobiles, AppendAndRemoveKeepTheOrderAndCloseTheGap) {
    auto level = std::make_unique<LevelBlock>();
    // Duplicates are accepted: 9 is appended twice.
    for (dm::ObjectIndex index : {5, 9, 12, 9})
        ASSERT_TRUE(dm::appendActiveMobile(*level, index));
    EXPECT_EQ(activeMobiles(*level), (std::vector<int>{5, 9, 12, 9}));

    EXPECT_TRUE(dm::removeActiveMobile(*level, 9)); // the first of two
    EXPECT_EQ(activeMobiles(*level), (std::vector<int>{5, 12, 9}));
    EXPECT_FALSE(dm::removeActiveMobile(*level, 77));
    EXPECT_EQ(activeMobiles(*level), (std::vector<int>{5, 12, 9}));
    EXPECT_FALSE(dm::appendActiveMobile(*level, 300)); // not a mobile
}

TEST(ActiveMobiles, FullListRefusesAnotherMobileAndOversizedCountsAreLimited) {
    auto level = std::make_unique<LevelBlock>();
    // 256 is the room of the list.
    level->setCounter(dm::LevelCounters::ActiveMobileCount, 256);
    const auto before = level->bytes();
    EXPECT_FALSE(dm::appendActiveMobile(*level, 4));
    EXPECT_EQ(level->bytes(), before);

    // A count of 0xFFFF reads as 256, so the entry at index 255 counts. Removing it lowers the
    // count by one and leaves byte 31740, just past the 256 entries, alone.
    level->setCounter(dm::LevelCounters::ActiveMobileCount, 0xFFFF);
    level->bytes()[31484 + 255] = 42;
    EXPECT_EQ(dm::activeMobileCount(*level), 256u);
    EXPECT_TRUE(dm::removeActiveMobile(*level, 42));
    EXPECT_EQ(dm::activeMobileCount(*level), 255u);
    EXPECT_EQ(level->bytes()[31740], 0); // the bytes behind the list are untouched
}

} // namespace
