/*
 * Tests the panel logic that needs no widgets: which control groups each editing mode shows, what
 * changeMode reports and does to the view's strip position, and which slot a click in the picture
 * strip picks. changeMode and pickStripSlot both read and write a MapView, so each test sets its
 * fields first.
 */
#include "view/panel_modes.h"
#include "view/picture_strip.h"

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
    // Every group from 0 to kPanelGroupCount − 1 is checked for each mode, so any group missing
    // from a mode's list must be hidden in that mode.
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
    // From scroll 57 the texture strip shows four slots, 57 to 60, so stripLast is 60 and the
    // position is left alone.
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
    // The door strip ends at 4, so scroll 57 is clamped to 4. Its two door slots, 4 and 5, are
    // labelled in the second and fourth places.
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
    // Neither terrain nor objects moves StripScroll, which stays at 30 after both changes.
    EXPECT_EQ(view.StripScroll, 30);
    EXPECT_EQ(objects.slotLabels, dm::SlotLabels{});
}

TEST(PictureStrip, ClickPicksTheSlotShownThere) {
    dm::MapView view;
    view.EditMode = EditingMode::Doors;
    view.StripScroll = 4;
    view.SelectedTextureSlot = 7;
    // In door mode, y 130 falls on the lower door (scroll 4 + 1 = 5) and clears the texture
    // selection to −1. y 127 still falls on the upper door.
    dm::pickStripSlot(view, 130); // the lower door picture
    EXPECT_EQ(view.SelectedDoorSlot, 5);
    EXPECT_EQ(view.SelectedTextureSlot, -1);
    dm::pickStripSlot(view, 127);
    EXPECT_EQ(view.SelectedDoorSlot, 4);
}

} // namespace
