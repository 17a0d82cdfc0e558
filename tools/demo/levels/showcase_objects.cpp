/*
 * Furnishes the showcase level room by room with loose items, nested containers, creatures and
 * trap–trigger pairs. A trigger stores its trap's index in the quantity-or-link field, and the
 * trap's tile in Quality (x) and Owner (y). Each trap's own fields carry its settings. Every
 * helper works through one ObjectPlacer, so the call order decides which records and random draws
 * each object gets.
 */
#include "levels/demo_levels.h"
#include "levels/showcase_parts.h"

namespace dm::demo {

namespace {

// Flags the trap and trigger dialogs give each kind.
constexpr std::uint8_t kTrapFlags = Flag::Unk1 | Flag::DoorDirection | Flag::Invisible;
// Message traps leave out Unk1, and make-item traps add Quantity.
constexpr std::uint8_t kMessageTrapFlags = Flag::DoorDirection | Flag::Invisible;
constexpr std::uint8_t kMakeItemTrapFlags = kTrapFlags | Flag::Quantity;
// These bytes go through setFlags, which keeps bit 0 of the record, so their low bit has no
// effect.
constexpr std::uint8_t kTriggerFlagsA = 0xEC;
constexpr std::uint8_t kTriggerFlagsB = 0xFE;
constexpr std::uint8_t kTriggerFlagsC = 0xFC;

std::uint8_t triggerFlags(std::string_view name) {
    // Kill and lever triggers get B and timer triggers get C; any other name, unknown ones
    // included, gets A.
    if (name == "kill trigger" || name == "lever trigger")
        return kTriggerFlagsB;
    if (name == "timer trigger")
        return kTriggerFlagsC;
    return kTriggerFlagsA;
}

// A trigger on a tile that sets off `trap`, aimed at the target tile.
void trigger(ObjectPlacer& place, int x, int y, std::string_view name, ObjectIndex trap,
             std::uint32_t targetX, std::uint32_t targetY) {
    // The quantity flag stays clear in all three flag sets, so the trap index is read as a link.
    const ObjectIndex index = place.item(x, y, itemId(name), triggerFlags(name), trap);
    place.set(index, ObjectRecord::Quality, targetX);
    place.set(index, ObjectRecord::Owner, targetY);
}

// Objects of the entrance hall: loose items, a chest with a sack inside, a guard with a key,
// and the hall's locked door.
void furnishEntranceHall(ObjectPlacer& place) {
    place.item(5, 6, itemId("torch"));
    place.item(6, 5, itemId("short sword"));
    // With Quantity set, 25 is a count rather than a link.
    place.item(7, 10, itemId("gold coin"), Flag::Quantity, 25);
    const ObjectIndex ironKey = place.item(5, 9, itemId("iron key"));
    // The key's Owner 5 equals the quantity 5 on the lock of the hall door placed below.
    place.set(ironKey, ObjectRecord::Owner, 5);

    const ObjectIndex chest = place.item(12, 11, itemId("wooden chest"));
    place.inside(chest, itemId("gold coin"), Flag::Quantity, 40);
    const ObjectIndex potion = place.inside(chest, itemId("red potion"));
    // Magic4 at position 0 sets flags 0x90 and stores 656.
    place.enchant(potion, Enchantment::Magic4, 0);
    const ObjectIndex sack = place.inside(chest, itemId("sack"));
    const ObjectIndex ring = place.inside(sack, itemId("gold ring"));
    // 512 + 20 stores 532.
    place.enchant(ring, Enchantment::Enchanted, 20);
    place.inside(sack, itemId("ruby"));

    const ObjectIndex guard =
        place.creature(10, 7, {itemId("human guard"), 3, Attitude::Friendly, 10, 8, 2, 4});
    const ObjectIndex brassKey = place.inside(guard, itemId("brass key"));
    place.set(brassKey, ObjectRecord::Owner, 7);

    const ObjectIndex panel = place.item(13, 8, itemId("texture panel"));
    place.set(panel, ObjectRecord::Owner, slotOf("red tapestry"));

    const ObjectIndex door = place.item(14, 8, itemId("wooden door"));
    const ObjectIndex lock = place.inside(
        door, itemId("lock"), Flag::Invisible | Flag::Quantity | Flag::Unk1 | Flag::Unk2, 5);
    place.set(lock, ObjectRecord::Height, 40);
}

void furnishTerracedHall(ObjectPlacer& place) {
    const ObjectIndex skull = place.item(25, 6, itemId("skull"), Flag::Quantity);
    // Creature item ids run from 64, so Owner holds the creature's number from 0.
    place.set(skull, ObjectRecord::Owner, itemId("goblin") - 64);
    const ObjectIndex bones = place.item(30, 9, itemId("pile of bones"), Flag::Quantity);
    place.set(bones, ObjectRecord::Owner, itemId("skeleton") - 64);
    const ObjectIndex spell = place.item(37, 8, itemId("spell"), Flag::Enchanted);
    place.set(spell, ObjectRecord::Quality, 3);

    // Stepping in front of the top terrace hurts, and poisons.
    const ObjectIndex trap = place.item(34, 7, itemId("damage trap"), kTrapFlags);
    place.set(trap, ObjectRecord::Quality, 12);
    place.set(trap, ObjectRecord::Owner, 1);
    // The step trigger stands next to the trap and aims at the trap's own tile, (34,7).
    trigger(place, 33, 8, "step trigger", trap, 34, 7);
}

void furnishDaisCourt(ObjectPlacer& place) {
    const ObjectIndex wand = place.item(46, 10, itemId("crystal wand"));
    // Magic2 at 0 stores 832 with flags 0x98, and Special2 at 5 stores 581.
    place.enchant(wand, Enchantment::Magic2, 0);
    const ObjectIndex shield = place.item(42, 5, itemId("kite shield"));
    place.enchant(shield, Enchantment::Special2, 5);
    place.item(41, 15, itemId("statue"));

    // The lever raises a wall across the court's east side.
    const ObjectIndex wallTrap = place.item(49, 14, itemId("wall trap"), kTrapFlags);
    place.set(wallTrap, ObjectRecord::Heading, 2);
    place.set(wallTrap, ObjectRecord::Quality, 3);
    place.set(wallTrap, ObjectRecord::Height, 5);
    place.set(wallTrap, ObjectRecord::Owner, 20);
    const ObjectIndex lever = place.item(52, 10, itemId("lever"));
    // This trigger sits inside the lever rather than on a tile, so the trigger helper is not used;
    // it aims at the wall trap's tile, (49,14).
    const ObjectIndex trigger =
        place.inside(lever, itemId("lever trigger"), kTriggerFlagsB, wallTrap);
    place.set(trigger, ObjectRecord::Quality, 49);
    place.set(trigger, ObjectRecord::Owner, 14);
}

void furnishShrine(ObjectPlacer& place) {
    place.item(9, 29, itemId("altar"));
    place.item(8, 29, itemId("candle"));
    place.item(10, 29, itemId("candle"));
    const ObjectIndex grave = place.item(4, 23, itemId("gravestone"), Flag::Quantity);
    // Text number 0 is stored as 512 and the plaque's 9 as 521.
    place.setTextNumber(grave, 0);
    const ObjectIndex tomb = place.item(6, 23, itemId("gravestone"), Flag::Quantity | Flag::Unk1);
    place.setTextNumber(tomb, 1);
    const ObjectIndex plaque = place.item(14, 25, itemId("some writing"), Flag::Quantity);
    place.setTextNumber(plaque, 9);
    // 2 * 2 is Flag::Unk2, so the rune carries 0x84.
    const ObjectIndex rune = place.item(3, 26, itemId("some writing"), Flag::Quantity | 2 * 2);
    place.setTextNumber(rune, 5);

    place.item(11, 29, itemId("lectern"));
    // The book shares the lectern's tile and comes after it in the tile's chain.
    const ObjectIndex book = place.item(11, 29, itemId("book"), Flag::Quantity);
    place.setTextNumber(book, 0);
    const ObjectIndex scroll = place.item(12, 22, itemId("scroll"), Flag::Quantity);
    place.setTextNumber(scroll, 8);
    const ObjectIndex shelf = place.item(15, 28, itemId("bookcase"));
    const ObjectIndex tome = place.inside(shelf, itemId("tome"), Flag::Quantity);
    place.setTextNumber(tome, 6);
    const ObjectIndex journal = place.inside(shelf, itemId("journal"), Flag::Quantity);
    place.setTextNumber(journal, 3);

    place.creature(6, 28, {itemId("human hermit"), 10, Attitude::Friendly, 6, 28, 0, 3});

    // Reading the plaque shows a message.
    const ObjectIndex message = place.item(14, 24, itemId("message trap"), kMessageTrapFlags);
    place.set(message, ObjectRecord::Owner, 7);
    // The look trigger aims at the message trap's tile, (14,24).
    trigger(place, 13, 25, "look trigger", message, 14, 24);
}

void furnishVault(ObjectPlacer& place) {
    const ObjectIndex door = place.item(19, 27, itemId("iron door"));
    const ObjectIndex lock =
        place.inside(door, itemId("lock"), Flag::Invisible | Flag::Quantity | Flag::Unk1, 9);
    place.set(lock, ObjectRecord::Height, 90);

    const ObjectIndex sword = place.item(21, 29, itemId("long sword"));
    // Special1 at 2 stores 706; below, Magic1 at 3 stores 515, Magic6 at 2 stores 578, Magic3 at 9
    // stores 841 and Magic5 at 3 stores 899.
    place.enchant(sword, Enchantment::Special1, 2);
    const ObjectIndex cuirass = place.item(23, 29, itemId("plate cuirass"));
    place.enchant(cuirass, Enchantment::Magic1, 3);
    const ObjectIndex cloak = place.item(25, 29, itemId("hooded cloak"));
    place.enchant(cloak, Enchantment::Magic6, 2);
    const ObjectIndex wand = place.item(27, 28, itemId("oak wand"));
    place.enchant(wand, Enchantment::Magic3, 9);
    const ObjectIndex amulet = place.item(27, 26, itemId("silver amulet"));
    place.enchant(amulet, Enchantment::Magic5, 3);
    const ObjectIndex chest = place.item(24, 24, itemId("iron-bound chest"));
    place.inside(chest, itemId("gold coin"), Flag::Quantity, 200);
    place.inside(chest, itemId("jewelled crown"));

    // Walking to the back wall sends the thief to the entrance hall.
    const ObjectIndex teleport = place.item(28, 30, itemId("teleport trap"), kTrapFlags);
    place.set(teleport, ObjectRecord::Height, 0);
    // Quality 5 and Owner 6 name the entrance hall tile where the torch lies.
    place.set(teleport, ObjectRecord::Quality, 5);
    place.set(teleport, ObjectRecord::Owner, 6);
    trigger(place, 27, 30, "enter trigger", teleport, 28, 30);

    // Now and then a gold coin appears.
    const ObjectIndex maker = place.item(20, 24, itemId("make item trap"), kMakeItemTrapFlags);
    // The item id is split across two fields: for an id of 160, Owner gets 160 & 63 = 32 and
    // Quality gets 160 >> 5 = 5.
    place.set(maker, ObjectRecord::Owner, itemId("gold coin") & 63);
    place.set(maker, ObjectRecord::Quality, itemId("gold coin") >> 5);
    place.set(maker, ObjectRecord::Height, 1);
    trigger(place, 21, 24, "timer trigger", maker, 20, 24);
}

void furnishDen(ObjectPlacer& place) {
    // A home of −1 leaves these goblins homed on the tiles they stand on.
    place.creature(38, 24, {itemId("goblin"), 20, Attitude::Hostile, -1, -1, 3, 2});
    place.creature(40, 26, {itemId("goblin"), 5, Attitude::Hostile, -1, -1, 3, 2});
    place.creature(41, 22, {itemId("goblin archer"), 22, Attitude::Hostile, -1, -1, 3, 3});
    const ObjectIndex chief =
        place.creature(44, 30, {itemId("goblin chief"), 23, Attitude::Upset, 44, 31, 8, 6});
    const ObjectIndex vaultKey = place.inside(chief, itemId("vault key"));
    place.set(vaultKey, ObjectRecord::Owner, 9);
    place.inside(chief, itemId("gold coin"), Flag::Quantity, 12);
    place.creature(48, 33, {itemId("troll"), 40, Attitude::Peaceful, -1, -1, 0, 8});
    place.creature(36, 21, {itemId("cave rat"), 0, Attitude::Hostile, 36, 21, 1, 1});
    place.creature(45, 24, {itemId("grey wolf"), 0, Attitude::Friendly, -1, -1, 5, 3});

    const ObjectIndex bones = place.item(39, 33, itemId("bone"), Flag::Quantity);
    place.set(bones, ObjectRecord::Owner, itemId("human guard") - 64);
    const ObjectIndex skull = place.item(40, 33, itemId("cracked skull"), Flag::Quantity);
    place.set(skull, ObjectRecord::Owner, itemId("human guard") - 64);
    place.item(43, 27, itemId("campfire"));
    place.item(47, 28, itemId("hay bale"));

    // Killing in the den makes the floor heave up into a mound.
    const ObjectIndex terrain = place.item(49, 31, itemId("terrain trap"), kTrapFlags);
    place.set(terrain, ObjectRecord::Heading, 0);
    // 4 * 2 + 1 stores 9 and 3 * 8 stores 24. PosX and PosY are set after placement, so they
    // replace the values scatter drew.
    place.set(terrain, ObjectRecord::Quality, 4 * 2 + 1);
    place.set(terrain, ObjectRecord::Owner, slotOf("brown cave rock"));
    place.set(terrain, ObjectRecord::Height, 3 * 8);
    place.set(terrain, ObjectRecord::PosX, 2);
    place.set(terrain, ObjectRecord::PosY, 2);
    trigger(place, 42, 29, "kill trigger", terrain, 49, 31);
}

void furnishPillaredHall(ObjectPlacer& place) {
    place.creature(24, 48, {itemId("water sprite"), 60, Attitude::Peaceful, -1, -1, 0, 5});
    place.item(19, 47, itemId("fishing pole"));
    place.item(30, 44, itemId("loaf of bread"), Flag::Quantity, 2);

    // Using the fountain sets a game variable.
    const ObjectIndex variable = place.item(35, 50, itemId("variable trap"), kTrapFlags);
    place.set(variable, ObjectRecord::Heading, 2);
    place.set(variable, ObjectRecord::Quality, 0);
    // The variable number 100 is split in two: Owner gets 100 / 8 = 12 and PosY gets 100 % 8 = 4,
    // and 12 * 8 + 4 gives 100 back.
    place.set(variable, ObjectRecord::Owner, 100 / 8);
    place.set(variable, ObjectRecord::PosY, 100 % 8);
    place.set(variable, ObjectRecord::Height, 7);
    place.set(variable, ObjectRecord::PosX, 0);
    const ObjectIndex fountain = place.item(34, 50, itemId("fountain"));
    // The use trigger sits inside the fountain and aims at the variable trap's tile, (35,50).
    const ObjectIndex use = place.inside(fountain, itemId("use trigger"), kTriggerFlagsA, variable);
    place.set(use, ObjectRecord::Quality, 35);
    place.set(use, ObjectRecord::Owner, 50);

    // A pressure plate raises the floor by the east wall.
    const ObjectIndex raise = place.item(41, 41, itemId("raise floor trap"), kTrapFlags);
    // These replace the scattered position; the pressure trigger at (40,42) aims at the trap's
    // tile, (41,41).
    place.set(raise, ObjectRecord::PosX, 5);
    place.set(raise, ObjectRecord::PosY, 0);
    place.set(raise, ObjectRecord::Owner, slotOf("white marble"));
    trigger(place, 40, 42, "pressure trigger", raise, 41, 41);

    const ObjectIndex solid = place.item(7, 55, itemId("solid texture panel"));
    place.set(solid, ObjectRecord::Owner, slotOf("stained glass"));
}

} // namespace

// Changing the order of these calls changes which record each object gets and which random values
// scatter draws for it.
void furnishShowcase(ObjectPlacer& place) {
    furnishEntranceHall(place);
    furnishTerracedHall(place);
    furnishDaisCourt(place);
    furnishShrine(place);
    furnishVault(place);
    furnishDen(place);
    furnishPillaredHall(place);
}

} // namespace dm::demo
