#pragma once
// The names the editor's lists show: objects by item id, spells and enchantments by the
// encoding of the object special dialog, creatures by identity, and owners. All invented for
// the demo game.

#include <string>
#include <vector>

namespace dm::demo {

// 512 names, one per item id. Ids keep the meanings the object dialogs give them: skulls
// 194–195, bones 196–198, keys 258–270, lock 271, spell 288, books 304–307, scrolls 308–311,
// gravestone 357, writing 358, special texture objects 366–367, traps 384–415, triggers
// 416–447, and the creature kinds 64–127 that skulls and bones name.
std::vector<std::string> objectNames();

// 512 spell and enchantment names, laid out in the blocks the object special dialog reads.
std::vector<std::string> spellNames();

// Creature names: entries 0 … 16 are kinds of folk, 17 … 271 name creatures 1 … 255 (a few
// left empty), and a few titles follow.
std::vector<std::string> creatureNames();

// The 28 owners whose names objects carry.
std::vector<std::string> ownerNames();

} // namespace dm::demo
