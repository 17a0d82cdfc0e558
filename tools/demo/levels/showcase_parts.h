/*
 * Declares what the showcase level shares between its source files: a table of texture names, a
 * table of door names, the lookup slotOf, and surface. A texture's slot is its position in
 * kSlotTextures, and slotOf turns a name back into that position. surface joins a floor height
 * with a floor slot and a wall slot. The terrain code builds every Surface through surface, so it
 * names textures instead of numbers, and each name it uses must be spelt exactly as it appears in
 * kSlotTextures. Because a slot is only an array position, inserting, removing or reordering an
 * entry renumbers every slot after it.
 */
#pragma once
// The pieces of the showcase level: its texture and door slots, its terrain and its objects.

#include "levels/level_objects.h"
#include "levels/level_painting.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace dm::demo {

// Texture slots 0 … 15 serve as floors, 16 … 63 as walls.
inline constexpr std::array<std::string_view, 64> kSlotTextures = {"grey flagstones",
                                                                   "large stone tiles",
                                                                   "black and white tiles",
                                                                   "light planks",
                                                                   "packed earth",
                                                                   "grey cobbles",
                                                                   "red rug",
                                                                   "white marble",
                                                                   "water",
                                                                   "moss",
                                                                   "sand",
                                                                   "temple mosaic",
                                                                   "diamond tiles",
                                                                   "mud",
                                                                   "lava",
                                                                   "floor grate",
                                                                   "grey blocks",
                                                                   "small grey blocks",
                                                                   "wet dark blocks",
                                                                   "sandstone blocks",
                                                                   "slate blocks",
                                                                   "mossy blocks",
                                                                   "cracked blocks",
                                                                   "grey ashlar",
                                                                   "warm rubble wall",
                                                                   "limestone slabs",
                                                                   "basalt blocks",
                                                                   "red bricks",
                                                                   "dark bricks",
                                                                   "yellow bricks",
                                                                   "grey bricks",
                                                                   "mossy bricks",
                                                                   "crumbling bricks",
                                                                   "oak panelling",
                                                                   "bookshelf",
                                                                   "red tapestry",
                                                                   "blue tapestry",
                                                                   "red banner",
                                                                   "green banner",
                                                                   "stained glass",
                                                                   "carved runes",
                                                                   "glowing runes",
                                                                   "stone pillar",
                                                                   "marble pillar",
                                                                   "barred window",
                                                                   "torch on blocks",
                                                                   "torch on bricks",
                                                                   "cobwebbed wall",
                                                                   "ivy wall",
                                                                   "carved relief",
                                                                   "grey cave rock",
                                                                   "brown cave rock",
                                                                   "dark cave rock",
                                                                   "layered rock",
                                                                   "violet crystals",
                                                                   "blue crystals",
                                                                   "log wall",
                                                                   "plank door",
                                                                   "portcullis",
                                                                   "steel plates",
                                                                   "rusty plates",
                                                                   "copper pipes",
                                                                   "stone stairs",
                                                                   "drain"};

// Door names for the level's door slots. Each of the six is also the name of a recipe in
// doorRecipes, but this table holds only six of those recipes, in its own order. "portcullis"
// appears both here and as a wall texture in kSlotTextures. slotOf searches only kSlotTextures, so
// a name in this table can never be resolved through slotOf.
inline constexpr std::array<std::string_view, 6> kSlotDoors = {
    "banded plank door", "riveted iron door", "portcullis",
    "arched door",       "hidden stone door", "cell door"};

// The texture slot that holds `texture`; throws std::out_of_range when none does.
std::uint32_t slotOf(std::string_view texture);

// A floor height with the slots of a floor and a wall texture.
Surface surface(std::uint32_t height, std::string_view floor, std::string_view wall);

// Paints the entrance hall, terraced hall, dais court, shrine, vault, den and pillared hall onto
// `painter`. Every Surface it paints comes from surface, so a misspelt or removed texture name
// throws std::out_of_range from slotOf while painting, not when compiling. The den's rock and
// floor heights come from hashUnit and fractalNoise with a fixed seed, so the same terrain is
// painted on every run.
void paintShowcaseTerrain(LevelPainter& painter);
// Puts the level's objects in place through `place`.
void furnishShowcase(ObjectPlacer& place);

} // namespace dm::demo
