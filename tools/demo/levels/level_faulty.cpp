#include "levels/demo_levels.h"
#include "levels/level_objects.h"
#include "levels/level_painting.h"

namespace dm::demo {

namespace {

constexpr Surface kFloor{1, 0, 16};

// A static record that stays on the free list: the free lists are stacks, so a record deep in
// them is not taken by the objects placed here.
constexpr ObjectIndex kFreeRecordInChain = 1000;
constexpr ObjectIndex kFreeRecordLinked = 1001;

} // namespace

FaultyLevel faultyLevel() {
    fixtures::LevelBuilder builder = emptyDemoLevel();
    LevelPainter painter(builder.level());
    painter.roomWithCutCorners(10, 10, 30, 20, kFloor);
    painter.area(31, 15, 35, 15, Open, kFloor);
    painter.roomWithCutCorners(36, 10, 50, 20, kFloor);

    ObjectPlacer place(builder, 0xFA17);
    LevelBlock& level = builder.level();
    FaultyLevel faulty;

    // Sound objects around the faults, so the faults stand among ordinary data.
    place.item(12, 12, itemId("torch"));
    const ObjectIndex chest = place.item(14, 18, itemId("wooden chest"));
    place.inside(chest, itemId("gold coin"), Flag::Quantity, 10);
    place.creature(20, 15, {itemId("goblin"), 20, Attitude::Hostile, -1, -1, 3, 2});

    // An object that lies nowhere: taken from the free list but linked into no chain.
    faulty.lostObject = popFreeObject(level, ObjectKind::Static);
    level.setObject(faulty.lostObject, ObjectRecord::ItemId, itemId("silver coin"));

    // A chain that runs into a free record.
    faulty.chainHolder = place.item(16, 12, itemId("apple"));
    faulty.freeInChain = kFreeRecordInChain;
    level.setObject(faulty.chainHolder, ObjectRecord::Next, faulty.freeInChain);

    // A special link to a free record (quantity flag clear, so the value is a link).
    faulty.linkHolder = place.item(22, 18, itemId("barrel"));
    faulty.freeLinked = kFreeRecordLinked;
    level.setObject(faulty.linkHolder, ObjectRecord::QuantityOrLink, faulty.freeLinked);

    // A trigger without its quantity flag that no object links to.
    faulty.unflaggedTrigger = place.item(40, 14, itemId("step trigger"),
                                         static_cast<std::uint8_t>(0xEC & ~Flag::Quantity));

    // One object heading the chains of two tiles.
    faulty.doubledObject = place.item(44, 16, itemId("rock"));
    level.setTile(45, 16, TileWord::FirstObject, faulty.doubledObject);

    faulty.demo.level = level;
    faulty.demo.textureMap.setSlotsInOrder();
    return faulty;
}

} // namespace dm::demo
