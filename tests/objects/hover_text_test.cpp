/*
 * Checks the line shown when the pointer rests on a map tile. It builds a level whose tiles vary
 * in type, height, flag bits and objects, then compares hoverText for each probed point with the
 * expected line. That line gives the position, the tile type, the height, the named flags that are
 * set and the name of the first object on the tile. A point with a coordinate below 0 or above 63
 * gives an empty line.
 */
#include "fixtures/level/level_builder.h"
#include "objects/hover_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dm::TileWord;

struct HoverCase {
    dm::Point tile;
    std::string text;
};

TEST(HoverText, NamesPositionTypeHeightFlagsAndTheFirstObject) {
    dm::fixtures::LevelBuilder builder;
    builder.tile(12, 40, 1, 3);
    builder.tile(0, 0, 2, 15);
    builder.tile(63, 63, 9);
    builder.tile(5, 5, 12, 4);
    // Lays types 3 to 8 along row 1 with x equal to the type, so each type has one case below.
    for (int type = 3; type <= 8; ++type)
        builder.tile(type, 1, static_cast<std::uint32_t>(type));
    dm::LevelBlock& level = builder.level();
    // Flags, and the bits between and around them that have no name.
    level.setTile(12, 40, TileWord::SpecialLight, 1);
    level.setTile(12, 40, TileWord::DoorBit, 1);
    // These all-ones fields carry no name, and the expected lines show nothing for them: only
    // named flags add text.
    level.setTile(12, 40, {0, 4, 10, 4}, 0xF);
    level.setTile(0, 0, TileWord::TileUnk1, 1);
    level.setTile(0, 0, TileWord::NoMagic, 1);
    level.setTile(0, 0, {0, 4, 16, 6}, 0x3F);

    dm::NameLists names;
    names.ObjectNames[0x80] = "a sword";
    names.ObjectNames[0x90] = "a ring";
    names.SpellNames[465] = "Light";
    const dm::ObjectIndex sword = builder.addObject(12, 40, 0x80);
    builder.addObject(12, 40, 0x90); // only the first object is named
    const dm::ObjectIndex ring = builder.addObject(63, 63, 0x90);
    // An enchanted ring: named as the side panel names it.
    level.setObject(ring, dm::ObjectRecord::QuantityFlag, 1);
    level.setObject(ring, dm::ObjectRecord::EnchantedFlag, 1);
    // With the quantity and enchanted flags set, the expected ring name gains "of Light", which
    // comes from the only SpellNames entry set.
    level.setObject(ring, dm::ObjectRecord::QuantityOrLink, 705);

    const std::string swordPart = "Object " + std::to_string(sword) + ": a sword";
    const std::string ringPart = "Object " + std::to_string(ring) + ": a ring of Light";
    const std::vector<HoverCase> cases = {
        {{12, 40}, "X:12 Y:40  Open  Height 3  Special Light Feature  Door bit  " + swordPart},
        {{0, 0}, "X:0 Y:0  Diagonal, open SE  Height 15  Unk 1  Magic Not Allowed  no objects"},
        {{63, 63}, "X:63 Y:63  Sloping up to the west  Height 0  " + ringPart},
        {{3, 1}, "X:3 Y:1  Diagonal, open SW  Height 0  no objects"},
        {{4, 1}, "X:4 Y:1  Diagonal, open NE  Height 0  no objects"},
        {{5, 1}, "X:5 Y:1  Diagonal, open NW  Height 0  no objects"},
        {{6, 1}, "X:6 Y:1  Sloping up to the north  Height 0  no objects"},
        {{7, 1}, "X:7 Y:1  Sloping up to the south  Height 0  no objects"},
        {{8, 1}, "X:8 Y:1  Sloping up to the east  Height 0  no objects"},
        {{20, 20}, "X:20 Y:20  Solid  Height 0  no objects"},
        {{5, 5}, "X:5 Y:5  Type 12  Height 4  no objects"},
        // Off the map: nothing, the window shows the selected tile instead.
        {{-1, 10}, ""},
        {{10, 64}, ""},
        {{64, 0}, ""},
    };
    // A failing case prints its coordinates.
    for (const HoverCase& c : cases)
        EXPECT_EQ(dm::hoverText(level, names, c.tile), c.text) << c.tile.x << "," << c.tile.y;
}

} // namespace
