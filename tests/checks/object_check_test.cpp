// The object list check: its findings on small levels that show each fault, and the same findings
// as the step-by-step reference on generated and worst-case levels.

#include "checks/object_check.h"
#include "fixtures/level/level_builder.h"
#include "fixtures/level/worst_case_level.h"
#include "level/object_lists.h"
#include "levels/demo_levels.h"
#include "plain_check.h"
#include "random_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using dm::LevelBlock;
using dm::ObjectError;
using dm::ObjectIndex;
using dm::ObjectRecord;
using dm::fixtures::LevelBuilder;

// Item numbers chosen for the check's categories. The case tables below show which of 416 … 447
// count as triggers, so 420 lies inside that range.
constexpr std::uint32_t kRock = 100;
constexpr std::uint32_t kChest = 130;
constexpr std::uint32_t kTable = 340; // furniture
constexpr std::uint32_t kTrap = 390;  // a trap: never reported in two places
constexpr std::uint32_t kTrigger = 420;

// Only the codes are kept, in order, so a test can compare which faults were found apart from
// where.
std::vector<int> codesOf(const std::vector<ObjectError>& errors) {
    std::vector<int> codes;
    for (const ObjectError& error : errors)
        codes.push_back(error.code);
    return codes;
}

// A fresh builder's level with mobile 255, which its free list has no room for, on the map's last
// tile, so that only the objects a test adds can be at fault; and mobile 1, never examined, taken
// and put on the tile before, so that the test's own mobiles are examined.
LevelBuilder emptyLevel() {
    LevelBuilder builder;
    builder.level().setTile(63, 63, dm::TileWord::FirstObject, 255);
    builder.addObject(62, 63, kRock, dm::ObjectKind::Mobile);
    return builder;
}

// A level with a little of everything, all in order: objects on tiles, a chest with contents, a
// trigger without quantity flag held by a static trap.
LevelBuilder soundLevel() {
    LevelBuilder builder = emptyLevel();
    builder.addObject(3, 4, kRock);
    const ObjectIndex chest = builder.addObject(3, 4, kChest);
    builder.addContent(chest, kRock);
    builder.addContent(chest, kRock);
    builder.addObject(7, 8, 200, dm::ObjectKind::Mobile);
    const ObjectIndex trap = builder.addObject(9, 9, kTrap);
    builder.level().setObject(trap, ObjectRecord::QuantityFlag, 1);
    builder.level().setObject(trap, ObjectRecord::DoorDirectionFlag, 1);
    builder.addContent(trap, kTrigger);
    return builder;
}

TEST(ObjectCheck, SoundLevelsHaveNoFindings) {
    // Both the builder's sound level and the showcase demo level must give an empty list.
    EXPECT_EQ(dm::checkObjectList(soundLevel().level()), std::vector<ObjectError>{});
    EXPECT_EQ(dm::checkObjectList(dm::demo::showcaseLevel().level), std::vector<ObjectError>{});
}

TEST(ObjectCheck, ObjectsZeroAndOneAreNeverExamined) {
    LevelBuilder builder = emptyLevel();
    LevelBlock& level = builder.level();
    // Mobile 1 and object 0 are in use, lie nowhere, and look like triggers.
    level.setTile(62, 63, dm::TileWord::FirstObject, 0);
    level.setObject(1, ObjectRecord::ItemId, kTrigger);
    level.setObject(0, ObjectRecord::ItemId, kTrigger);
    // Object 0 would otherwise also chain into a free record.
    level.setObject(0, ObjectRecord::Next, 1000); // a free record
    EXPECT_EQ(dm::checkObjectList(level), std::vector<ObjectError>{});
}

TEST(ObjectCheck, ObjectThatLiesNowhere) {
    struct Case {
        const char* name;
        std::uint32_t holderItem;
        bool quantityFlag;
        int stepsDown; // the object's place in the holder's chain, 0 = the linked object
        bool reported;
    };
    // Links up to 101 steps down a chain count as placing the object, and 102 steps do not. A
    // trigger alone does not place what it links, while a chest or furniture does.
    const Case cases[] = {
        {"in no chain", 0, false, -1, true},
        {"linked directly", kChest, false, 0, false},
        {"held by a quantity value, link rule or not", kChest, true, 0, false},
        {"101 steps down a chain", kChest, false, 101, false},
        {"102 steps down a chain", kChest, false, 102, true},
        {"held by a trigger only", kTrigger, false, 0, true},
        {"held by furniture", kTable, false, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LevelBuilder builder = emptyLevel();
        const ObjectIndex holder = builder.addObject(5, 5, test.holderItem);
        builder.level().setObject(holder, ObjectRecord::QuantityFlag, test.quantityFlag);
        ObjectIndex lost = 0;
        // This adds max(stepsDown, 0) + 1 contents, and the last one added is the object under
        // test. For example, 101 steps down gives 102 contents.
        for (int step = 0; step <= std::max(test.stepsDown, 0); ++step)
            lost = builder.addContent(holder, kRock);
        if (test.stepsDown < 0) {
            // In no chain: the holder's link and the object's Next are both cleared, so nothing
            // refers to the object.
            builder.level().setObject(holder, ObjectRecord::QuantityOrLink, 0);
            builder.level().setObject(lost, ObjectRecord::Next, 0);
        }
        const std::vector<ObjectError> errors = dm::checkObjectList(builder.level());
        const ObjectError expected{lost, dm::kNoLocation, -1, -1, -1};
        // Only the lost object's finding is counted, so other findings in the level do not matter.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), expected), test.reported ? 1 : 0);
    }
}

TEST(ObjectCheck, TwoChainsIntoOneFreeRecordGiveOneEntryForTheFirst) {
    LevelBuilder builder = emptyLevel();
    const ObjectIndex first = builder.addObject(2, 3, kRock);
    const ObjectIndex second = builder.addObject(6, 7, kRock);
    builder.level().setObject(first, ObjectRecord::Next, 900);
    builder.level().setObject(second, ObjectRecord::Next, 900);
    // Both chains run into free record 900. It is reported once, at the first object's tile (2,
    // 3), with first as the link.
    EXPECT_EQ(dm::checkObjectList(builder.level()),
              (std::vector<ObjectError>{{900, dm::kChainToFree, 2, 3, first}}));
}

TEST(ObjectCheck, SpecialLinkToAFreeRecordIsShownAtTheLinkingObject) {
    LevelBuilder builder = emptyLevel();
    const ObjectIndex holder = builder.addObject(12, 34, kChest);
    builder.level().setObject(holder, ObjectRecord::QuantityOrLink, 800);
    const ObjectIndex counted = builder.addObject(1, 1, kRock);
    builder.level().setObject(counted, ObjectRecord::QuantityFlag, 1);
    // A quantity of 801 is a count and not a link, so record 801 is not reported.
    builder.level().setObject(counted, ObjectRecord::QuantityOrLink, 801); // a quantity
    EXPECT_EQ(dm::checkObjectList(builder.level()),
              (std::vector<ObjectError>{{800, dm::kLinkToFree, 12, 34, holder}}));
}

TEST(ObjectCheck, TriggersWithoutQuantityFlagUnlessAStaticObjectHoldsThem) {
    struct Case {
        std::uint32_t itemId;
        bool quantityFlag;
        enum Holder { None, Static, Mobile, MobileInStatic } holder;
        bool reported;
    };
    // 416 and 444 are reported without the flag, while 445 and 447 are not. Item 430 is reported
    // when held by a mobile, unless that mobile is itself inside a static chest.
    const Case cases[] = {
        {416, false, Case::None, true},
        {444, false, Case::None, true},
        {416, true, Case::None, false},
        {444, true, Case::None, false},
        {445, false, Case::None, false},
        {447, false, Case::None, false},
        {430, false, Case::Static, false},
        {430, false, Case::Mobile, true},
        {430, false, Case::MobileInStatic, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << test.itemId << " flag " << test.quantityFlag << " holder " << test.holder);
        LevelBuilder builder = emptyLevel();
        ObjectIndex trigger = 0;
        if (test.holder == Case::None) {
            trigger = builder.addObject(20, 21, test.itemId);
        } else {
            ObjectIndex holder = 0;
            if (test.holder == Case::MobileInStatic) {
                const ObjectIndex outer = builder.addObject(20, 21, kChest);
                holder = builder.addContent(outer, 300, dm::ObjectKind::Mobile);
            } else {
                holder = builder.addObject(20, 21, 300,
                                           test.holder == Case::Static ? dm::ObjectKind::Static
                                                                       : dm::ObjectKind::Mobile);
            }
            trigger = builder.addContent(holder, test.itemId);
        }
        builder.level().setObject(trigger, ObjectRecord::QuantityFlag, test.quantityFlag);
        const std::vector<ObjectError> errors = dm::checkObjectList(builder.level());
        // The finding gives X and Y only when the trigger itself lies on tile (20, 21). Held
        // triggers show -1, -1.
        const int tile = test.holder == Case::None ? 20 : -1;
        const std::vector<ObjectError> expected =
            test.reported ? std::vector<ObjectError>{{trigger, dm::kUnflaggedTrigger, tile,
                                                      tile < 0 ? -1 : 21, -1}}
                          : std::vector<ObjectError>{};
        EXPECT_EQ(errors, expected);
    }
}

TEST(ObjectCheck, ObjectsInMoreThanOnePlace) {
    struct Case {
        const char* name;
        std::uint32_t itemId;
        std::uint32_t holderItem; // 0: the object heads a second tile's chain instead
        bool onTile;
        int holders;
        bool reported;
    };
    const Case cases[] = {
        {"two tile chains", kRock, 0, true, 0, true},
        {"trap in two tile chains", kTrap, 0, true, 0, true},
        {"tile chain and a chest", kRock, kChest, true, 1, true},
        {"tile chain and furniture", kRock, kTable, true, 1, false},
        {"tile chain and a trap", kRock, kTrap, true, 1, false},
        {"trap on a tile and in a chest", kTrap, kChest, true, 1, false},
        {"two chests", kRock, kChest, false, 2, true},
        {"one chest", kRock, kChest, false, 1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LevelBuilder builder = emptyLevel();
        LevelBlock& level = builder.level();
        // An object that is not on a tile is added at (0, 0), and that tile is then cleared, so
        // only its holders place it.
        const ObjectIndex object = test.onTile ? builder.addObject(4, 5, test.itemId)
                                               : builder.addObject(0, 0, test.itemId);
        if (!test.onTile)
            level.setTile(0, 0, dm::TileWord::FirstObject, 0);
        if (test.holderItem == 0)
            level.setTile(40, 50, dm::TileWord::FirstObject, object);
        for (int holder = 0; holder < test.holders; ++holder) {
            const ObjectIndex container = builder.addObject(8, 8 + holder, test.holderItem);
            // Each container links straight to the object.
            level.setObject(container, ObjectRecord::QuantityOrLink, object);
        }
        const std::vector<ObjectError> errors = dm::checkObjectList(level);
        const ObjectError expected{object, dm::kSeveralPlaces, test.onTile ? 4 : -1,
                                   test.onTile ? 5 : -1, -1};
        EXPECT_EQ(errors,
                  test.reported ? std::vector<ObjectError>{expected} : std::vector<ObjectError>{});
    }
}

TEST(ObjectCheck, FreeRecordsAreNeverTheObjectOfCodesOneFourAndFive) {
    LevelBuilder builder = emptyLevel();
    LevelBlock& level = builder.level();
    // Free records 700 (a trigger) and 701, both heading tile chains twice and held by chests.
    level.setObject(700, ObjectRecord::ItemId, kTrigger);
    for (const ObjectIndex record : {ObjectIndex{700}, ObjectIndex{701}}) {
        // Record 700 heads tiles (10, 1) and (10, 2), and record 701 heads (11, 1) and (11, 2).
        level.setTile(record - 690, 1, dm::TileWord::FirstObject, record);
        level.setTile(record - 690, 2, dm::TileWord::FirstObject, record);
        const ObjectIndex chest = builder.addObject(30, record - 690, kChest);
        level.setObject(chest, ObjectRecord::QuantityFlag, 1); // a quantity, not a link
        level.setObject(chest, ObjectRecord::QuantityOrLink, record);
    }
    level.setObject(702, ObjectRecord::ItemId, kRock); // free and nowhere
    // Because all three records are free, none of them yields a finding.
    EXPECT_EQ(dm::checkObjectList(level), std::vector<ObjectError>{});
}

TEST(ObjectCheck, ChainsRunningInACircleAreReportedOnceAndEndEveryWalk) {
    LevelBuilder builder = emptyLevel();
    LevelBlock& level = builder.level();
    const ObjectIndex a = builder.addObject(6, 2, kRock);
    builder.addObject(6, 2, kRock);
    const ObjectIndex c = builder.addObject(6, 2, kRock);
    // a → b → c → a loops on tile (6, 2). It is reported once, at a, with c as the link that
    // closes the loop.
    level.setObject(c, ObjectRecord::Next, a);
    // A chest whose contents point back to themselves, and one that holds itself.
    const ObjectIndex chest = builder.addObject(7, 2, kChest);
    const ObjectIndex coin = builder.addContent(chest, kRock);
    level.setObject(coin, ObjectRecord::Next, coin);
    const ObjectIndex nest = builder.addObject(8, 2, kChest);
    // A chest that links to itself is reported as being in several places, not as a cycle.
    level.setObject(nest, ObjectRecord::QuantityOrLink, nest);
    EXPECT_EQ(dm::checkObjectList(level),
              (std::vector<ObjectError>{{a, dm::kChainCycle, 6, 2, c},
                                        {coin, dm::kChainCycle, -1, -1, coin},
                                        {nest, dm::kSeveralPlaces, 8, 2, -1}}));
}

TEST(ObjectCheck, KeepsEveryFindingBeyondATableOf1024) {
    // Every record in use, lying nowhere, and a trigger without its quantity flag: two findings
    // for each of objects 2 … 1023.
    LevelBlock level;
    // Both free lists are empty, so every record counts as in use.
    level.setCounter(dm::LevelCounters::MobileFreeTop, dm::kEmptyFreeTop);
    level.setCounter(dm::LevelCounters::StaticFreeTop, dm::kEmptyFreeTop);
    for (ObjectIndex index = 0; index < dm::kObjectCount; ++index)
        level.setObject(index, ObjectRecord::ItemId, kTrigger);
    const std::vector<ObjectError> errors = dm::checkObjectList(level);
    // 2 × 1022 = 2044 findings, well over 1024, and all of them must be kept.
    ASSERT_EQ(errors.size(), 2u * 1022u);
    // The last finding belongs to object 1023, the highest index.
    EXPECT_EQ(errors.back(), (ObjectError{1023, dm::kUnflaggedTrigger, -1, -1, -1}));
}

TEST(ObjectCheck, DemoLevelWithOneOfEachFault) {
    const dm::demo::FaultyLevel faulty = dm::demo::faultyLevel();
    std::vector<int> codes = codesOf(dm::checkObjectList(faulty.demo.level));
    // Sorted, because only which codes appear matters, not their order.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(ObjectCheck, ProgressFollowsTheObjectsChecked) {
    std::vector<int> shown;
    dm::checkObjectList(LevelBuilder().level(), [&](int percent) { shown.push_back(percent); });
    // Steps are 64 objects apart: 50 + 15 × 64 = 1010, which gives 16 callbacks.
    ASSERT_EQ(shown.size(), 16u); // objects 50, 114, … 1010
    EXPECT_EQ(shown.front(), 4);
    EXPECT_EQ(shown[1], 10);
    EXPECT_EQ(shown.back(), 98);
}

TEST(ObjectCheck, FindsWhatTheStepByStepCheckFinds) {
    // For 100 seeded random levels, both the findings and every progress value must match the
    // reference check exactly.
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        const LevelBlock level = dm::test::randomCheckLevel(seed);
        std::vector<int> shown;
        std::vector<int> plainShown;
        const std::vector<ObjectError> errors =
            dm::checkObjectList(level, [&](int percent) { shown.push_back(percent); });
        ASSERT_EQ(errors, dm::test::plainCheckObjectList(level, &plainShown));
        ASSERT_EQ(shown, plainShown);
    }
}

TEST(ObjectCheck, WorstCaseLevelAsTheStepByStepCheck) {
    using Layout = dm::fixtures::WorstCaseLayout;
    const LevelBlock level = dm::fixtures::worstCaseCheckLevel();
    const std::vector<ObjectError> errors = dm::checkObjectList(level);
    EXPECT_EQ(errors, dm::test::plainCheckObjectList(level));
    std::map<int, int> perCode;
    // Findings are counted per code, since the worst-case layout fixes how many of each the check
    // must give.
    for (const ObjectError& error : errors)
        ++perCode[error.code];
    // Every object in the chained range, plus one more, is expected to be in several places.
    const int chained = Layout::LastChained - Layout::FirstChained + 1;
    EXPECT_EQ(perCode,
              (std::map<int, int>{{dm::kNoLocation, Layout::LastLost - Layout::FirstLost + 1},
                                  {dm::kUnflaggedTrigger, 29},
                                  {dm::kSeveralPlaces, chained + 1},
                                  {dm::kChainCycle, 2}}));
}

} // namespace
