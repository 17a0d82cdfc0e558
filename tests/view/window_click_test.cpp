/*
 * Checks clickWindow, which turns a left click in the main window into one of three outcomes.
 * Without a level it does nothing. In the picture strip it picks a slot. Otherwise it is a map
 * click: it selects a tile, applies the Terrain edits the TerrainChoices ask for, and reports the
 * labels and box states to show. The helpers tileAtClick, correctedHeightText and the ramp
 * functions are checked too. Clicking bundles a LevelBuilder level with a MapView and the choices;
 * as the expectations show, builder.tile(x, y, type, height) seeds a tile's type and floor height.
 */
#include "fixtures/level/level_builder.h"
#include "uicore/whole_number.h"
#include "view/window_click.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using dm::ClickKind;
using dm::EditingMode;
using dm::Point;
using dm::TileWord;

// Window position of the centre of tile (x, y) with the map unscrolled.
Point centreOf(int x, int y) {
    // Map pixel (200, 6) is the top-left of tile (0, 63); tiles are 12 pixels and rows count down
    // the screen, so tile (0, 63) has its centre at (206, 12).
    return {200 + 12 * x + 6, 6 + 12 * (63 - y) + 6};
}

struct Clicking {
    dm::fixtures::LevelBuilder builder;
    dm::MapView view;
    dm::TerrainChoices choices;

    dm::LevelBlock& level() { return builder.level(); }
    // Reads the tile's whole 32-bit word, so one comparison checks every bit an edit could touch.
    std::uint32_t word(int x, int y) {
        return dm::readField(level().bytes(), dm::tileOffset(x, y), {0, 4, 0, 32});
    }
    // true says a level is open; WithoutALevelNothingHappens passes false.
    dm::WindowClick click(Point at) { return dm::clickWindow(at, true, level(), view, choices); }
};

struct TileCase {
    Point click;
    int scrollColumn;
    int scrollRow;
    Point tile;
};

TEST(TileAtClick, DividesTruncatingTowardZero) {
    // Column is (x − 200) / 12 plus the scroll and row is 63 − (y − 6) / 12 − ScrollRow, with C++
    // division truncating toward zero: (189, 0) gives −11 / 12 = 0 and −6 / 12 = 0, so tile (0,
    // 63), while (188, 6) gives −12 / 12 = −1.
    const std::vector<TileCase> cases = {
        {{200, 6}, 0, 0, {0, 63}},
        {{211, 17}, 0, 0, {0, 63}},
        {{212, 18}, 0, 0, {1, 62}},
        {{583, 389}, 0, 0, {31, 32}},
        // Less than a tile left of or above the map still gives column 0 and row 63.
        {{189, 0}, 0, 0, {0, 63}},
        {{188, 6}, 0, 0, {-1, 63}},
        {{200, 0}, 0, 0, {0, 63}},
        {{40, 400}, 0, 0, {-13, 31}},
        // Scrolled: (32, 32) shows x 32 … 63 and y 31 … 0.
        {{200, 6}, 32, 32, {32, 31}},
        {{583, 389}, 32, 32, {63, 0}},
        // Scrolled sideways, a click left of the visible map lands on a real tile.
        {{40, 100}, 20, 0, {6, 56}},
    };
    // The column scroll is added in pixels before dividing: (40, 100) with ScrollColumn 20 gives
    // (−160 + 240) / 12 = 6, not −13 + 20 = 7.
    for (const TileCase& c : cases) {
        dm::MapView view;
        view.ScrollColumn = c.scrollColumn;
        view.ScrollRow = c.scrollRow;
        const Point tile = dm::tileAtClick(c.click, view);
        EXPECT_EQ(tile.x, c.tile.x) << c.click.x << "," << c.click.y;
        EXPECT_EQ(tile.y, c.tile.y) << c.click.x << "," << c.click.y;
    }
}

TEST(WindowClick, AllThreeEditsApplyToTheSameTileAndKeepTheOtherBits) {
    Clicking c;
    // Tile (5, 7) starts with type 1 and height 2.
    c.builder.tile(5, 7, 1, 2);
    // Bits 10 … 13 and 16 … 21, and an object, that no edit may touch.
    c.level().setTile(5, 7, {0, 4, 10, 4}, 0xA);
    c.level().setTile(5, 7, {0, 4, 16, 6}, 0x2B);
    c.level().setTile(5, 7, TileWord::FirstObject, 300);
    c.level().setTile(5, 7, TileWord::SpecialLight, 1);
    // Ramp direction 2 writes tile type 8; across these tests the ramp type is 6 plus the
    // direction (7 South, 8 East, 9 West).
    c.view.RampDirection = 2;
    c.choices = {.ramp = true,
                 .flags = true,
                 .height = true,
                 .flagBoxes = {false, true, true, false},
                 .heightText = "9"};

    const dm::WindowClick result = c.click(centreOf(5, 7));

    EXPECT_EQ(result.kind, ClickKind::Map);
    EXPECT_TRUE(result.onMap);
    EXPECT_EQ(c.view.SelectedTile.x, 5);
    EXPECT_EQ(c.view.SelectedTile.y, 7);
    EXPECT_EQ(result.xLabel, "X:5");
    EXPECT_EQ(result.yLabel, "Y:7");
    // Type 8 from the ramp and height 9 in bits 4 … 7, plus the checked flag bits; the seeded bits
    // 10 … 13 and 16 … 21 and the object from bit 22 stay unchanged.
    const std::uint32_t expected =
        8u | 9u << 4 | 1u << 9 | 0xAu << 10 | 1u << 14 | 0x2Bu << 16 | 300u << 22;
    EXPECT_EQ(c.word(5, 7), expected);
    EXPECT_EQ(result.heightText, std::nullopt); // the box keeps the height it wrote
    EXPECT_EQ(result.flagBoxes, std::nullopt);  // "Flags" checked: the boxes keep their states
    EXPECT_EQ(result.tree, dm::ObjectTreeAction::Keep);
}

TEST(WindowClick, HeightIsTheLowFourBitsOfTheNumber) {
    // The height is the number's low four bits in two's complement: −1 gives 15, 16 and −16 give
    // 0, and a leading space is accepted.
    for (const auto& [text, height] : std::vector<std::pair<std::string, std::uint32_t>>{
             {"-1", 15}, {"16", 0}, {"15", 15}, {" 7", 7}, {"-16", 0}}) {
        Clicking c;
        c.builder.tile(0, 0, 6, 3);
        c.choices = {.height = true, .heightText = text};
        c.click(centreOf(0, 0));
        EXPECT_EQ(c.level().tile(0, 0, TileWord::FloorHeight), height) << text;
        // Only the height changes; the type 6 seeded by the builder stays.
        EXPECT_EQ(c.level().tile(0, 0, TileWord::TileType), 6u) << text;
    }
}

TEST(WindowClick, RefusedHeightTextChangesNothing) {
    Clicking c;
    c.builder.tile(3, 3, 1, 4);
    c.view.SelectedTile = {9, 9};
    c.choices = {.ramp = true,
                 .flags = true,
                 .height = true,
                 .flagBoxes = {true, true, true, true},
                 .heightText = "abc"};
    const dm::LevelBlock before = c.level();
    // The bad height text throws InvalidWholeNumber before the selected tile or any tile bit
    // changes, even though ramp and flags are also checked.
    try {
        c.click(centreOf(3, 3));
        ADD_FAILURE() << "the click went through";
    } catch (const dm::InvalidWholeNumber& refused) {
        EXPECT_STREQ(refused.what(), "'abc' is not a valid integer value");
    }
    EXPECT_EQ(c.level(), before);
    EXPECT_EQ(c.view.SelectedTile.x, 9);
    EXPECT_EQ(c.view.SelectedTile.y, 9);

    // The text is only read where the height would be written: off the map, or in another mode,
    // the same choices go through.
    EXPECT_EQ(c.click({10, 10}).kind, ClickKind::Map);
    c.view.EditMode = EditingMode::Objects;
    EXPECT_EQ(c.click(centreOf(3, 3)).kind, ClickKind::Map);
    EXPECT_EQ(c.level(), before);
}

TEST(WindowClick, RampLabelShowsTheTileAsItWasBeforeTheClick) {
    Clicking c;
    c.builder.tile(2, 60, 1, 0);
    c.choices.ramp = true;
    c.view.RampDirection = 3;
    // The label is read from the type before the write: type 1 is no ramp, so the label is "", and
    // then direction 3 writes type 9.
    EXPECT_EQ(c.click(centreOf(2, 60)).rampLabel, "");
    EXPECT_EQ(c.level().tile(2, 60, TileWord::TileType), 9u);
    EXPECT_EQ(c.click(centreOf(2, 60)).rampLabel, "Ramp: West");
    // Switching to direction 0 still reports West from the stored type 9, then writes type 6,
    // which the next click reports as North.
    c.view.RampDirection = 0;
    EXPECT_EQ(c.click(centreOf(2, 60)).rampLabel, "Ramp: West");
    EXPECT_EQ(c.click(centreOf(2, 60)).rampLabel, "Ramp: North");
}

TEST(WindowClick, WithoutTheChecksTheClickShowsTheTile) {
    Clicking c;
    c.builder.tile(4, 4, 1, 11);
    c.level().setTile(4, 4, TileWord::DoorBit, 1);
    c.level().setTile(4, 4, TileWord::TileUnk1, 1);
    const dm::LevelBlock before = c.level();
    // With nothing checked, the tile stays as it is and the result carries its height and its four
    // flag states for the boxes.
    const dm::WindowClick result = c.click(centreOf(4, 4));
    EXPECT_EQ(c.level(), before);
    EXPECT_EQ(result.heightText, "11");
    EXPECT_EQ(result.flagBoxes, (dm::TileFlags{false, true, false, true}));
}

TEST(WindowClick, OnlyTheTerrainModeEdits) {
    for (const EditingMode mode :
         {EditingMode::Objects, EditingMode::Textures, EditingMode::Doors}) {
        Clicking c;
        c.builder.tile(1, 1, 1, 5);
        c.view.EditMode = mode;
        c.choices = {.ramp = true,
                     .flags = true,
                     .height = true,
                     .flagBoxes = {true, true, true, true},
                     .heightText = "2"};
        const dm::LevelBlock before = c.level();
        const dm::WindowClick result = c.click(centreOf(1, 1));
        EXPECT_EQ(c.level(), before);
        EXPECT_EQ(result.heightText, "5"); // the tile's height, since nothing was written
    }
}

// (40, 400) lies outside the map and gives tile (−13, 31); its labels and SelectedTile are still
// set, but onMap is false and nothing is edited or reported for the boxes.
TEST(WindowClick, OffTheMapSelectsNoTileAndEditsNothing) {
    Clicking c;
    c.choices = {.ramp = true,
                 .flags = true,
                 .height = true,
                 .flagBoxes = {true, true, true, true},
                 .heightText = "2"};
    const dm::LevelBlock before = c.level();
    const dm::WindowClick result = c.click({40, 400});
    EXPECT_EQ(result.kind, ClickKind::Map);
    EXPECT_FALSE(result.onMap);
    EXPECT_EQ(result.xLabel, "X:-13");
    EXPECT_EQ(result.yLabel, "Y:31");
    EXPECT_EQ(result.rampLabel, "");
    EXPECT_EQ(result.heightText, std::nullopt);
    EXPECT_EQ(result.flagBoxes, std::nullopt);
    EXPECT_EQ(c.level(), before);
    EXPECT_EQ(c.view.SelectedTile.x, -13);
}

TEST(WindowClick, ObjectsModeAsksForTheTreeOfTheTile) {
    Clicking c;
    // addObject returns the first object index of the tile, which the Build action must carry.
    const dm::ObjectIndex first = c.builder.addObject(8, 8, 0x20);
    c.view.EditMode = EditingMode::Objects;
    const dm::WindowClick withObjects = c.click(centreOf(8, 8));
    EXPECT_EQ(withObjects.tree, dm::ObjectTreeAction::Build);
    EXPECT_EQ(withObjects.treeFirst, first);
    // A tile with no objects asks to clear the tree, an off-map click keeps it, and Terrain mode
    // never touches it.
    EXPECT_EQ(c.click(centreOf(9, 8)).tree, dm::ObjectTreeAction::Clear);
    EXPECT_EQ(c.click({40, 400}).tree, dm::ObjectTreeAction::Keep);
    c.view.EditMode = EditingMode::Terrain;
    EXPECT_EQ(c.click(centreOf(8, 8)).tree, dm::ObjectTreeAction::Keep);
}

TEST(WindowClick, StripClicksPickASlotOnlyWhereTheStripIsShown) {
    Clicking c;
    c.view.EditMode = EditingMode::Textures;
    c.view.StripScroll = 10;
    c.view.SelectedDoorSlot = 3;
    // Going by the edge clicks below, the strip occupies window x 80 … 143 and y 140 … 395; (100,
    // 270) is strip row 130, place 2, slot 12 at scroll 10.
    const Point third{100, 140 + 130};
    EXPECT_EQ(c.click(third).kind, ClickKind::Strip);
    EXPECT_EQ(c.view.SelectedTextureSlot, 12);
    // Picking a texture slot clears the door selection to −1.
    EXPECT_EQ(c.view.SelectedDoorSlot, -1);
    EXPECT_EQ(c.view.SelectedTile.x, -1); // the selected tile stays

    // The strip's edges, and the same place in the Terrain mode.
    EXPECT_EQ(c.click({79, 200}).kind, ClickKind::Map);
    // (143, 395) is the strip's last pixel, place 3, slot 13.
    EXPECT_EQ(c.click({143, 395}).kind, ClickKind::Strip);
    EXPECT_EQ(c.view.SelectedTextureSlot, 13);
    EXPECT_EQ(c.click({144, 200}).kind, ClickKind::Map);
    EXPECT_EQ(c.click({100, 396}).kind, ClickKind::Map);
    c.view.EditMode = EditingMode::Terrain;
    // In Terrain mode the strip is not shown, so the same point counts as a map click.
    EXPECT_EQ(c.click(third).kind, ClickKind::Map);
}

TEST(WindowClick, WithoutALevelNothingHappens) {
    Clicking c;
    c.choices = {.ramp = true, .heightText = "x"};
    const dm::LevelBlock before = c.level();
    // With false, the click is ignored before the invalid height text "x" is read, so nothing
    // throws.
    const dm::WindowClick result =
        dm::clickWindow(centreOf(0, 63), false, c.level(), c.view, c.choices);
    EXPECT_EQ(result.kind, ClickKind::Ignored);
    EXPECT_EQ(c.level(), before);
    EXPECT_EQ(c.view.SelectedTile.x, -1);
}

TEST(TerrainEdits, HeightBoxTurnsNumbersAboveFifteenIntoFifteen) {
    // Numbers above 15, even INT_MAX, come back as "15" for the box; 15 and below, negatives
    // included, need no correction; empty text or trailing characters throw.
    EXPECT_EQ(dm::correctedHeightText("17"), "15");
    EXPECT_EQ(dm::correctedHeightText("2147483647"), "15");
    EXPECT_EQ(dm::correctedHeightText("15"), std::nullopt);
    EXPECT_EQ(dm::correctedHeightText("-40"), std::nullopt);
    EXPECT_THROW(dm::correctedHeightText(""), dm::InvalidWholeNumber);
    EXPECT_THROW(dm::correctedHeightText("1x"), dm::InvalidWholeNumber);
}

TEST(TerrainEdits, RampDirectionsCycleThroughTheirNames) {
    int direction = 0;
    std::vector<std::string> names;
    // Starting from 0, the directions run 1, 2, 3, 0, 1: South, East, West, North, South.
    for (int i = 0; i < 5; ++i) {
        direction = dm::nextRampDirection(direction);
        names.push_back(dm::rampDirectionName(direction));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"South", "East", "West", "North", "South"}));
    // Types outside the ramp range give no label.
    for (std::uint32_t type : {0u, 1u, 5u, 10u, 15u})
        EXPECT_EQ(dm::rampText(type), "") << type;
    EXPECT_EQ(dm::rampText(7), "Ramp: South");
    EXPECT_EQ(dm::rampText(8), "Ramp: East");
}

} // namespace
