#include "view/panel_modes.h"
#include "view/picture_strip.h"
#include "view/scroll_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using dm::EditingMode;
using dm::PanelGroup;

TEST(PanelModes, EachModeShowsItsOwnControls) {
    const std::vector<std::pair<EditingMode, std::vector<PanelGroup>>> shown = {
        {EditingMode::Terrain, {PanelGroup::Terrain}},
        {EditingMode::Objects, {PanelGroup::Objects}},
        {EditingMode::Textures,
         {PanelGroup::Strip, PanelGroup::TextureLabels, PanelGroup::BothSlotLabels}},
        {EditingMode::Doors, {PanelGroup::Strip, PanelGroup::BothSlotLabels}},
    };
    for (const auto& [mode, groups] : shown)
        for (int g = 0; g < dm::kPanelGroupCount; ++g) {
            const auto group = static_cast<PanelGroup>(g);
            const bool expected = std::find(groups.begin(), groups.end(), group) != groups.end();
            EXPECT_EQ(dm::isShownIn(group, mode), expected)
                << "mode " << static_cast<int>(mode) << ", group " << g;
        }
}

TEST(PanelModes, StripModesSetTheRangeBeforeTheStripIsDrawn) {
    dm::MapView view;
    view.StripScroll = 57;
    const dm::ModeChange textures = dm::changeMode(view, EditingMode::Textures);
    EXPECT_EQ(view.EditMode, EditingMode::Textures);
    EXPECT_EQ(textures.stripLast, 60);
    EXPECT_EQ(view.StripScroll, 57);
    EXPECT_EQ(textures.slotLabels, (dm::SlotLabels{"57", "58", "59", "60"}));
    EXPECT_TRUE(textures.disableObjectCommands);
    EXPECT_TRUE(textures.disableChangeButton);
    EXPECT_FALSE(textures.clearStrip);

    // Doors: the position moves into 0 … 4, and only the labels beside the two doors change.
    const dm::ModeChange doors = dm::changeMode(view, EditingMode::Doors);
    EXPECT_EQ(doors.stripLast, 4);
    EXPECT_EQ(view.StripScroll, 4);
    EXPECT_EQ(doors.slotLabels, (dm::SlotLabels{std::nullopt, "4", std::nullopt, "5"}));
}

TEST(PanelModes, TerrainAndObjectsClearTheStrip) {
    dm::MapView view;
    view.StripScroll = 30;
    const dm::ModeChange terrain = dm::changeMode(view, EditingMode::Terrain);
    EXPECT_TRUE(terrain.clearStrip);
    EXPECT_TRUE(terrain.disableObjectCommands);
    EXPECT_FALSE(terrain.disableChangeButton);
    EXPECT_EQ(terrain.stripLast, std::nullopt);
    const dm::ModeChange objects = dm::changeMode(view, EditingMode::Objects);
    EXPECT_TRUE(objects.clearStrip);
    EXPECT_FALSE(objects.disableObjectCommands); // the Edit menu keeps its state
    EXPECT_EQ(view.StripScroll, 30);
    EXPECT_EQ(objects.slotLabels, dm::SlotLabels{});
}

TEST(PictureStrip, ClickPicksTheSlotShownThere) {
    dm::MapView view;
    view.EditMode = EditingMode::Doors;
    view.StripScroll = 4;
    view.SelectedTextureSlot = 7;
    dm::pickStripSlot(view, 130); // the lower door picture
    EXPECT_EQ(view.SelectedDoorSlot, 5);
    EXPECT_EQ(view.SelectedTextureSlot, -1);
    dm::pickStripSlot(view, 127);
    EXPECT_EQ(view.SelectedDoorSlot, 4);
}

struct LayoutCase {
    int width;
    int height;
    dm::ScrollLayout layout;
};

TEST(ScrollLayout, SmallerWindowsScrollFurther) {
    const std::vector<LayoutCase> cases = {
        {646, 486, {584, 390, 384, 32, 384, 32}}, // the design size
        {610, 460, {584, 390, 384, 32, 384, 32}}, {609, 459, {583, 389, 383, 33, 383, 33}},
        {490, 486, {464, 390, 384, 32, 264, 43}}, // 120 pixels narrower than 610
        {646, 400, {584, 330, 324, 38, 384, 32}}, {300, 200, {274, 130, 124, 54, 74, 58}},
    };
    for (const LayoutCase& c : cases) {
        const dm::ScrollLayout got = dm::scrollLayoutFor(c.width, c.height);
        EXPECT_EQ(got.panel3Left, c.layout.panel3Left) << c.width << "x" << c.height;
        EXPECT_EQ(got.panel2Top, c.layout.panel2Top) << c.width << "x" << c.height;
        EXPECT_EQ(got.scrollBar1Height, c.layout.scrollBar1Height) << c.width << "x" << c.height;
        EXPECT_EQ(got.scrollBar1Last, c.layout.scrollBar1Last) << c.width << "x" << c.height;
        EXPECT_EQ(got.scrollBar2Width, c.layout.scrollBar2Width) << c.width << "x" << c.height;
        EXPECT_EQ(got.scrollBar2Last, c.layout.scrollBar2Last) << c.width << "x" << c.height;
    }
}

} // namespace
