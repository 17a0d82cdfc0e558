// The chain tables: free records, tile locations, the rows of linked objects and reaching by
// links, on small levels and against the step-by-step reference on generated levels.

#include "checks/chain_tables.h"
#include "checks/free_objects.h"
#include "common/little_endian.h"
#include "fixtures/level/level_builder.h"
#include "plain_check.h"
#include "random_levels.h"

#include <gtest/gtest.h>

namespace {

using dm::LevelBlock;
using dm::LevelCounters;
using dm::ObjectIndex;
using dm::ObjectRecord;

// Each case writes the two free-list tops and only entry 0 of each list. It then asks the fast
// check and the step-by-step reference the same question, and both must give the expected answer.
// The cases expect 0x3FF as a top to mean an empty list. A mobile top up to 253 or a static top up
// to 767 still finds entry 0, and an index counts only on the list of its own kind.
TEST(FreeObjects, FollowTheListsTopsAndKinds) {
    // asked is the object looked up and free is the answer both checks must give.
    struct Case {
        const char* name;
        std::uint32_t mobileTop;
        std::uint32_t staticTop;
        std::uint16_t mobileEntry; // entry 0 of each list
        std::uint16_t staticEntry;
        ObjectIndex asked;
        bool free;
    };
    const Case cases[] = {
        {"mobile entry", 0, 0x3FF, 17, 0, 17, true},
        {"entry compared in ten bits", 0, 0x3FF, 17 | 0xFC00, 0, 17, true},
        {"empty mobile list", 0x3FF, 0x3FF, 17, 0, 17, false},
        {"mobile top 253 is valid", 253, 0x3FF, 17, 0, 17, true},
        {"mobile top 254 is beyond the list", 254, 0x3FF, 17, 0, 17, false},
        {"static entry", 0x3FF, 0, 0, 600, 600, true},
        {"static top 767 is valid", 0x3FF, 767, 0, 600, 600, true},
        {"static top 768 is beyond the list", 0x3FF, 768, 0, 600, 600, false},
        {"a static index on the mobile list", 0, 0x3FF, 600, 0, 600, false},
        {"a mobile index on the static list", 0x3FF, 0, 0, 17, 17, false},
    };
    // A fresh LevelBlock per case keeps one case's counters and entries from leaking into the
    // next.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LevelBlock level;
        level.setCounter(LevelCounters::MobileFreeTop, test.mobileTop);
        level.setCounter(LevelCounters::StaticFreeTop, test.staticTop);
        // With 17 | 0xFC00 written here, the lookup must still match 17, so only the low ten bits
        // of an entry take part in the comparison.
        dm::writeU16(level.bytes(), dm::kMobileFreeListOffset, test.mobileEntry);
        dm::writeU16(level.bytes(), dm::kStaticFreeListOffset, test.staticEntry);
        EXPECT_EQ(dm::isObjectFree(level, test.asked), test.free);
        EXPECT_EQ(dm::test::plainIsObjectFree(level, test.asked), test.free);
    }
}

// A location holds the first tile that chains to an object as y * 64 + x, plus 4096 for each
// further tile whose chain reaches it. An object reached by no tile chain gets -1.
TEST(TileLocations, FirstTileAndOneRepeatPerFurtherTile) {
    dm::fixtures::LevelBuilder builder;
    const ObjectIndex shared = builder.addObject(5, 7, 100);
    const ObjectIndex after = builder.addObject(5, 7, 100);
    LevelBlock& level = builder.level();
    level.setTile(9, 9, dm::TileWord::FirstObject, after); // after lies on two tiles
    // Content is reached only through its holder's link, never from a tile's chain, so it has no
    // location.
    const ObjectIndex alone = builder.addContent(shared, 100);
    const dm::NextGraph graph(level);
    const dm::TileLocations locations = dm::buildTileLocations(level, graph);
    // Tile (5, 7) gives 7 * 64 + 5 = 453.
    EXPECT_EQ(locations[shared], 7 * 64 + 5);
    // One further tile, (9, 9), adds 4096: 453 + 4096 = 4549.
    EXPECT_EQ(locations[after], 7 * 64 + 5 + 4096);
    EXPECT_EQ(locations[alone], -1);
    // tileOfObject drops the 4096 multiples and gives back the first tile, 453.
    EXPECT_EQ(dm::tileOfObject(locations, after), 7 * 64 + 5);
    EXPECT_EQ(dm::tileOfObject(locations, alone), -1);
    // Every tile chain ends at 0, the empty ones too: tile 0 first, 4095 more.
    EXPECT_EQ(locations[0], 4095 * 4096);
}

// The row of 300 is the chain its QuantityOrLink field leads to: 600, then 601 through 600's Next.
// Whether that field is a link depends on the flags. With no flags it is a link. Quantity alone,
// or Quantity with Enchanted, makes it a count and the row is empty. Adding Special, or adding
// DoorDirection to Enchanted, makes it a link again.
TEST(SubChains, RowsFollowTheLinkRule) {
    LevelBlock level;
    level.setObject(300, ObjectRecord::QuantityOrLink, 600);
    level.setObject(600, ObjectRecord::Next, 601);
    // All four flags are cleared on each call, so only the flags asked for are set. The graph is
    // rebuilt after the level changes.
    const auto rowOf300 = [&](std::initializer_list<dm::BitField> flags) {
        for (const dm::BitField flag :
             {ObjectRecord::QuantityFlag, ObjectRecord::EnchantedFlag,
              ObjectRecord::SpecialObjectFlag, ObjectRecord::DoorDirectionFlag})
            level.setObject(300, flag, 0);
        for (const dm::BitField flag : flags)
            level.setObject(300, flag, 1);
        const dm::NextGraph graph(level);
        return dm::buildSubChains(level, graph).row(300);
    };
    const std::vector<ObjectIndex> linked{600, 601};
    EXPECT_EQ(rowOf300({}), linked);
    EXPECT_EQ(rowOf300({ObjectRecord::QuantityFlag}), std::vector<ObjectIndex>{});
    EXPECT_EQ(rowOf300({ObjectRecord::QuantityFlag, ObjectRecord::EnchantedFlag}),
              std::vector<ObjectIndex>{});
    EXPECT_EQ(rowOf300({ObjectRecord::QuantityFlag, ObjectRecord::SpecialObjectFlag}), linked);
    EXPECT_EQ(rowOf300({ObjectRecord::QuantityFlag, ObjectRecord::EnchantedFlag,
                        ObjectRecord::DoorDirectionFlag}),
              linked);
    // The level still holds the flags of the last call above, so 300's row is 600, 601.
    const dm::NextGraph graph(level);
    const dm::SubChains chains = dm::buildSubChains(level, graph);
    // 600 is position 0 and 601 is position 1. 602 lies in no row and gives -1.
    EXPECT_EQ(dm::positionInSubChain(chains, 300, 601), 1);
    EXPECT_EQ(dm::positionInSubChain(chains, 300, 602), -1);
}

// The arguments are target, start and a switch. With the switch false, 301, directly in 300's row,
// is reached, but 302, one link further in, is not. With it true, deeper rows are followed. The
// Next circle 302-303 and the link back from 303 to 300 must not make the search run forever.
TEST(LinkReaches, ExpandsEachObjectOnceAndEndsInCircles) {
    LevelBlock level;
    // 300 holds 301, which holds 302 and 303; 303 holds 300 again; 302's Next runs in a circle.
    level.setObject(300, ObjectRecord::QuantityOrLink, 301);
    level.setObject(301, ObjectRecord::QuantityOrLink, 302);
    level.setObject(302, ObjectRecord::Next, 303);
    level.setObject(303, ObjectRecord::Next, 302);
    level.setObject(303, ObjectRecord::QuantityOrLink, 300);
    const dm::NextGraph graph(level);
    EXPECT_TRUE(dm::linkReaches(level, graph, 301, 300, false));
    EXPECT_FALSE(dm::linkReaches(level, graph, 302, 300, false));
    EXPECT_TRUE(dm::linkReaches(level, graph, 303, 300, true));
    EXPECT_TRUE(dm::linkReaches(level, graph, 300, 300, true)); // through 303
    EXPECT_FALSE(dm::linkReaches(level, graph, 304, 300, true));
    // The reference must also end on these circles and agree on the unreachable case.
    EXPECT_FALSE(dm::test::plainLinkReaches(level, 304, 300, true));
}

// ASSERT stops each seed at the first mismatch. SCOPED_TRACE and the streamed index name the seed
// and the object.
TEST(ChainTables, SameAsTheStepByStepTables) {
    for (std::uint32_t seed = 1000; seed < 1040; ++seed) {
        SCOPED_TRACE(seed);
        const LevelBlock level = dm::test::randomCheckLevel(seed);
        const dm::NextGraph graph(level);
        ASSERT_EQ(dm::buildTileLocations(level, graph), dm::test::plainTileLocations(level));
        const dm::SubChains chains = dm::buildSubChains(level, graph);
        const std::vector<std::vector<ObjectIndex>> rows = dm::test::plainSubChains(level);
        const dm::ObjectSet free = dm::freeObjects(level);
        for (ObjectIndex index = 0; index < dm::kObjectCount; ++index) {
            ASSERT_EQ(chains.row(index), rows[index]) << index;
            ASSERT_EQ(free[index], dm::test::plainIsObjectFree(level, index)) << index;
        }
        // The reach check runs on a sampled grid of start and target pairs rather than on every
        // pair, which keeps the run short.
        for (ObjectIndex start = 256; start < dm::kObjectCount; start += 37)
            for (ObjectIndex target = 2; target < dm::kObjectCount; target += 29)
                ASSERT_EQ(dm::linkReaches(level, graph, target, start, true),
                          dm::test::plainLinkReaches(level, target, start, true));
    }
}

} // namespace
