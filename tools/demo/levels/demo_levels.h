#pragma once
// The demo archive's levels: a hand-made showcase, a compressed cavern with extra blocks, and a
// level with one of each object list fault; and the object area of an empty level.

#include "level/level_block.h"
#include "level/new_level_template.h"
#include "level/texture_map_block.h"

#include <cstdint>
#include <vector>

namespace dm::demo {

struct DemoLevel {
    LevelBlock level;
    TextureMapBlock textureMap;
    std::vector<std::uint8_t> extraA; // empty: the level has no such block
    std::vector<std::uint8_t> extraB;
};

// Level 0: every tile type, heights 0 … 15, the four tile flags, and objects of every kind the
// object dialogs edit, with consistent chains, free lists and active mobiles.
DemoLevel showcaseLevel();

// Level 1: a cavern. Its extra block A holds the explored-map bits (stored raw), its extra
// block B one light level per tile (stored compressed).
DemoLevel cavernLevel();

// Level 2 and where its faults lie.
struct FaultyLevel {
    DemoLevel demo;
    ObjectIndex lostObject;  // in use, but in no chain at all
    ObjectIndex chainHolder; // its Next names a free record
    ObjectIndex freeInChain;
    ObjectIndex linkHolder; // its link names a free record
    ObjectIndex freeLinked;
    ObjectIndex unflaggedTrigger; // no quantity flag, and nothing links to it
    ObjectIndex doubledObject;    // first object of two tiles
};
FaultyLevel faultyLevel();

// The object area of a level with no objects: every record free, no active mobiles.
NewLevelTemplate emptyObjectArea();

// Item id of an object name; throws std::out_of_range when there is none.
std::uint32_t itemId(std::string_view name);

// Texture or door number of a picture name; throws std::out_of_range when there is none.
std::uint16_t textureNumber(std::string_view name);
std::uint8_t doorNumber(std::string_view name);

} // namespace dm::demo
