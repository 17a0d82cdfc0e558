// The demo archive read back through the editor's archive and level code: every level slot opens,
// the compressed level comes back exactly, the showcase holds everything the map and the object
// dialogs can show with sound chains, and the faulty level holds one of each fault.

#include "archive/block_decoder.h"
#include "archive/block_encoder.h"
#include "archive/read_archive_directory.h"
#include "demo_data_files.h"
#include "fixtures/files/scratch_directory.h"
#include "level/current_level.h"
#include "level/object_lists.h"
#include "level_consistency.h"
#include "levels/demo_levels.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using dm::ObjectIndex;
using dm::ObjectRecord;
using dm::TileWord;

// Reads the demo archive's directory; a failure throws, so the test stops with the message.
std::unique_ptr<dm::CurrentLevel> openDemoArchive() {
    auto current = std::make_unique<dm::CurrentLevel>();
    current->archivePath = dm::test::demoData("lev.ark").string();
    const dm::Status status = dm::readArchiveDirectory(current->archivePath, current->directory);
    if (!status.ok())
        throw std::runtime_error(status.message());
    return current;
}

// The level as the editor opens it.
std::unique_ptr<dm::CurrentLevel> openDemoLevel(std::int32_t level) {
    auto current = openDemoArchive();
    const dm::LevelOpening opening = dm::openLevel(*current, level);
    // A slot that holds no level opens as a new level, which counts as a failure here.
    if (!opening.status.ok() || opening.newLevel)
        throw std::runtime_error("level " + std::to_string(level) +
                                 " did not open: " + opening.status.message());
    return current;
}

std::uint32_t item(const dm::LevelBlock& level, ObjectIndex index) {
    return level.object(index, ObjectRecord::ItemId);
}

bool between(std::uint32_t value, std::uint32_t low, std::uint32_t high) {
    return value >= low && value <= high;
}

// Every object in use, with its record read through the level's fields.
std::vector<ObjectIndex> objectsInUse(const dm::LevelBlock& level) {
    std::vector<ObjectIndex> objects;
    // Starts at 2, like the object list check, so records 0 and 1 are never counted.
    for (ObjectIndex index = 2; index < dm::kObjectCount; ++index)
        if (!dm::test::isOnFreeList(level, index))
            objects.push_back(index);
    return objects;
}

TEST(DemoArchive, HasEightyLevelSlotsOfWhichTheFirstThreeHoldLevels) {
    auto current = openDemoArchive();
    // The directory holds 320 blocks for the 80 level slots.
    ASSERT_EQ(current->directory.blockCount(), 320);
    for (std::int32_t level = 0; level < 80; ++level) {
        const dm::LevelOpening opening = dm::openLevel(*current, level);
        EXPECT_TRUE(opening.status.ok()) << "level " << level << ": " << opening.status.message();
        // Slots 0 to 2 hold levels; every later slot opens as a new level.
        EXPECT_EQ(opening.newLevel, level > 2) << "level " << level;
        // Each slot is opened on a freshly read archive, so one opening cannot affect the next.
        current = openDemoArchive();
    }
}

TEST(DemoArchive, CompressedCavernDecodesToExactlyTheLevelItWasMadeFrom) {
    const auto directory = openDemoArchive()->directory;
    // The cavern's level, texture map and ExtraB blocks are stored compressed, and its ExtraA
    // block is stored as is.
    for (const dm::GroupBlock block :
         {dm::GroupBlock::Level, dm::GroupBlock::TextureMap, dm::GroupBlock::ExtraB})
        EXPECT_TRUE(directory.isCompressed(dm::blockNumber(1, block)));
    EXPECT_FALSE(directory.isCompressed(dm::blockNumber(1, dm::GroupBlock::ExtraA)));

    const auto current = openDemoLevel(1);
    const dm::demo::DemoLevel cavern = dm::demo::cavernLevel();
    // Whole-block equality shows that decompression gave back every byte.
    EXPECT_TRUE(current->levelBlock == cavern.level);
    EXPECT_TRUE(current->textureMap == cavern.textureMap);

    // ExtraA is uncompressed, so its stored bytes are compared with the generated ones directly.
    ASSERT_EQ(current->extraA.dataSize, static_cast<std::int32_t>(cavern.extraA.size()));
    EXPECT_TRUE(
        std::equal(cavern.extraA.begin(), cavern.extraA.end(), current->extraA.bytes.begin()));
    ASSERT_TRUE(current->extraB.compressed);
    // The stored size of ExtraB is found by encoding the generated bytes again, so this also needs
    // the encoder to produce the size the archive holds. Only that many stored bytes are then
    // decoded.
    const std::vector<std::uint8_t> storedB = dm::encodeBlock(cavern.extraB);
    ASSERT_EQ(current->extraB.dataSize, static_cast<std::int32_t>(storedB.size()));
    auto unpacked = std::make_unique<dm::UnpackedBuffer>();
    dm::decodeAll(std::span(current->extraB.bytes).first(storedB.size()), *unpacked);
    EXPECT_TRUE(std::equal(cavern.extraB.begin(), cavern.extraB.end(), unpacked->begin()));
}

TEST(DemoArchive, UncompressedLevelsComeBackAsGenerated) {
    EXPECT_TRUE(openDemoLevel(0)->levelBlock == dm::demo::showcaseLevel().level);
    EXPECT_TRUE(openDemoLevel(2)->levelBlock == dm::demo::faultyLevel().demo.level);
}

TEST(ShowcaseLevel, ShowsEveryTileTypeHeightAndFlag) {
    const auto current = openDemoLevel(0);
    std::set<std::uint32_t> types;
    std::set<std::uint32_t> heights;
    std::set<std::string> flags;
    for (int y = 0; y < dm::kMapSize; ++y) {
        for (int x = 0; x < dm::kMapSize; ++x) {
            const dm::LevelBlock& level = current->levelBlock;
            types.insert(level.tile(x, y, TileWord::TileType));
            // Heights are collected only on tiles whose type is not 0.
            if (level.tile(x, y, TileWord::TileType) != 0)
                heights.insert(level.tile(x, y, TileWord::FloorHeight));
            for (const auto& [name, field] :
                 {std::pair{"light", TileWord::SpecialLight}, std::pair{"unk1", TileWord::TileUnk1},
                  std::pair{"no magic", TileWord::NoMagic}, std::pair{"door", TileWord::DoorBit}})
                if (level.tile(x, y, field) != 0)
                    flags.insert(name);
        }
    }
    // Ten distinct types whose largest is 9 means every type from 0 to 9 appears.
    EXPECT_EQ(types.size(), 10u);
    EXPECT_EQ(*types.rbegin(), 9u);
    // The map must show sixteen distinct floor heights and all four flag names.
    EXPECT_EQ(heights.size(), 16u);
    EXPECT_EQ(flags.size(), 4u);
}

TEST(ShowcaseLevel, ObjectChainsFreeListsAndActiveMobilesAreSound) {
    const auto current = openDemoLevel(0);
    // Empty result lists mean no chain fault and no free-list bookkeeping problem.
    EXPECT_EQ(dm::test::chainFaults(current->levelBlock), std::vector<dm::test::Finding>{});
    EXPECT_EQ(dm::test::bookkeepingProblems(current->levelBlock), std::vector<std::string>{});
    EXPECT_GT(dm::activeMobileCount(current->levelBlock), 8u);
}

TEST(ShowcaseLevel, HoldsObjectsOfEveryKindTheDialogsEdit) {
    const auto current = openDemoLevel(0);
    const dm::LevelBlock& level = current->levelBlock;
    const auto flag = [&](ObjectIndex index, dm::BitField field) {
        return level.object(index, field) != 0;
    };
    const auto link = [&](ObjectIndex index) {
        return static_cast<ObjectIndex>(level.object(index, ObjectRecord::QuantityOrLink));
    };

    std::set<std::string> found;
    std::set<std::uint32_t> attitudes;
    std::set<std::pair<bool, std::uint32_t>> enchantments; // special flag, field range start
    std::set<std::uint32_t> lockIds;
    std::set<std::uint32_t> keyIds;
    for (const ObjectIndex index : objectsInUse(level)) {
        const std::uint32_t id = item(level, index);
        if (dm::isMobile(index)) {
            attitudes.insert(level.object(index, ObjectRecord::NpcAttitude));
            if (level.object(index, ObjectRecord::NpcHomeX) != 0 &&
                level.object(index, ObjectRecord::NpcWhoAmI) != 0)
                found.insert("creature with home and identity");
        }
        // Nested containers are looked for in the sub-chains of statics whose items are outside
        // 320 to 335. A content counts when it has its own sub-chain and an item from 128 to 143.
        if (level.hasSubChain(index) && !between(id, 320, 335) && !dm::isMobile(index))
            for (const ObjectIndex content : dm::test::chainFrom(level, link(index)))
                if (level.hasSubChain(content) && between(item(level, content), 128, 143))
                    found.insert("container within a container");
        // An item from 320 to 335 whose sub-chain starts with item 271 counts as a locked door,
        // and the lock's link value is taken as its id.
        if (between(id, 320, 335) && level.hasSubChain(index) && item(level, link(index)) == 271) {
            found.insert("door with a lock");
            lockIds.insert(level.object(link(index), ObjectRecord::QuantityOrLink));
        }
        // The Owner field of items 258 to 270 holds the id that each lock id is matched against
        // below.
        if (between(id, 258, 270))
            keyIds.insert(level.object(index, ObjectRecord::Owner));
        // Books, scrolls, gravestones and writings count only with a link value of 512 or more.
        if (between(id, 304, 307) && link(index) >= 512)
            found.insert("book");
        if (between(id, 308, 311) && link(index) >= 512)
            found.insert("scroll");
        if ((id == 357 || id == 358) && link(index) >= 512)
            found.insert(id == 357 ? "gravestone" : "writing");
        if (between(id, 194, 198) && level.object(index, ObjectRecord::Owner) != 0)
            found.insert("remains of someone");
        if (id == 366 || id == 367)
            found.insert("special texture object");
        if (id == 288)
            found.insert("spell");
        if (between(id, 416, 447) && level.hasSubChain(index) &&
            between(item(level, link(index)), 384, 415))
            found.insert("trigger setting off a trap");
        // A record with QuantityFlag and EnchantedFlag both set and a value of 512 or more is
        // sorted into a range by that value; for example, 600 falls in the range starting at 576.
        if (flag(index, ObjectRecord::QuantityFlag) && flag(index, ObjectRecord::EnchantedFlag) &&
            link(index) >= 512) {
            const std::uint32_t v = link(index);
            const std::uint32_t rangeStart = v < 576   ? 512
                                             : v < 656 ? 576
                                             : v < 704 ? 656
                                             : v < 832 ? 704
                                             : v < 896 ? 832
                                                       : 896;
            enchantments.insert({flag(index, ObjectRecord::SpecialObjectFlag), rangeStart});
        }
    }
    EXPECT_EQ(found, (std::set<std::string>{"book", "container within a container",
                                            "creature with home and identity", "door with a lock",
                                            "gravestone", "remains of someone", "scroll",
                                            "special texture object", "spell",
                                            "trigger setting off a trap", "writing"}));
    EXPECT_EQ(attitudes, (std::set<std::uint32_t>{0, 1, 2, 3}));
    // At least seven different pairs of special flag and range start must appear.
    EXPECT_GE(enchantments.size(), 7u);
    ASSERT_FALSE(lockIds.empty());
    // Every lock id must equal the Owner of some key.
    for (const std::uint32_t lockId : lockIds)
        EXPECT_TRUE(keyIds.count(lockId)) << "no key for lock " << lockId;
}

TEST(FaultyLevel, HoldsExactlyOneOfEachObjectListFault) {
    const auto current = openDemoLevel(2);
    const dm::demo::FaultyLevel faulty = dm::demo::faultyLevel();
    using dm::test::ChainFault;
    const std::vector<dm::test::Finding> expected = {
        {faulty.lostObject, ChainFault::Nowhere},
        {faulty.freeInChain, ChainFault::ChainIntoFree},
        {faulty.freeLinked, ChainFault::LinkToFree},
        {faulty.unflaggedTrigger, ChainFault::UnflaggedTrigger},
        {faulty.doubledObject, ChainFault::SeveralPlaces}};
    std::vector<dm::test::Finding> found = dm::test::chainFaults(current->levelBlock);
    // The findings are sorted by fault, so the comparison does not depend on the order in which
    // chainFaults returns them.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.fault < b.fault; });
    EXPECT_EQ(found, expected);
    EXPECT_EQ(dm::test::bookkeepingProblems(current->levelBlock), std::vector<std::string>{});

    const dm::LevelBlock& level = current->levelBlock;
    // The holders behind two faults are also checked: chainHolder's Next names the free record,
    // and so does linkHolder's link, whose QuantityFlag is clear.
    EXPECT_EQ(level.object(faulty.chainHolder, ObjectRecord::Next), faulty.freeInChain);
    EXPECT_EQ(level.object(faulty.linkHolder, ObjectRecord::QuantityOrLink), faulty.freeLinked);
    EXPECT_EQ(level.object(faulty.linkHolder, ObjectRecord::QuantityFlag), 0u);
    EXPECT_TRUE(between(item(level, faulty.unflaggedTrigger), 416, 444));
}

TEST(NewLevelTemplate, HoldsAnEmptyObjectAreaWithEveryRecordFree) {
    const auto bytes = dm::fixtures::readFileBytes(dm::test::demoData("lvstuff.dat"));
    // lvstuff.dat is exactly one object area, copied into place in an otherwise blank level.
    ASSERT_EQ(bytes.size(), dm::kObjectAreaSize);
    dm::LevelBlock level;
    std::copy(bytes.begin(), bytes.end(), level.bytes().begin() + dm::kObjectAreaOffset);
    // Tops of 253 and 767 mean both free lists are full.
    EXPECT_EQ(dm::freeListTop(level, dm::ObjectKind::Mobile), 253);
    EXPECT_EQ(dm::freeListTop(level, dm::ObjectKind::Static), 767);
    EXPECT_EQ(dm::activeMobileCount(level), 0u);
    std::set<ObjectIndex> taken;
    // Pops until popFreeObject returns 0, which it does once the list is empty.
    for (ObjectIndex index; (index = dm::popFreeObject(level, dm::ObjectKind::Mobile)) != 0;)
        taken.insert(index);
    for (ObjectIndex index; (index = dm::popFreeObject(level, dm::ObjectKind::Static)) != 0;)
        taken.insert(index);
    // 1022 distinct records ranging from 2 to 1023 means each of those records appears exactly
    // once across the two lists.
    EXPECT_EQ(taken.size(), 254u + 768u);
    EXPECT_EQ(*taken.begin(), 2u);
    EXPECT_EQ(*taken.rbegin(), 1023u);
    // Every byte of the area before the mobile free list must be zero.
    const bool recordsEmpty = std::all_of(
        bytes.begin(), bytes.begin() + (dm::kMobileFreeListOffset - dm::kObjectAreaOffset),
        [](std::uint8_t byte) { return byte == 0; });
    EXPECT_TRUE(recordsEmpty);
}

} // namespace
