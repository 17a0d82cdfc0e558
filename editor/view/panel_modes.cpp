/*
 * Looks up which control groups each editing mode shows, and applies a mode choice to the view. It
 * returns what the side panel must then do to its strip, its Change button and the Edit menu.
 */
#include "panel_modes.h"

#include <algorithm>
#include <array>

namespace dm {
namespace {

// Shown in Terrain, Objects, Textures, Doors, one row per PanelGroup.
constexpr std::array<std::array<bool, 4>, kPanelGroupCount> kShownPerMode{{
    {true, false, false, false},
    {false, true, false, false},
    {false, false, true, true},
    {false, false, true, false},
    {false, false, true, true},
}};

} // namespace

// The rows follow PanelGroup's order and the columns follow EditingMode's, so both enums index the
// table directly. For example, Strip in Doors gives row 2, column 3, which is true.
bool isShownIn(PanelGroup group, EditingMode mode) {
    return kShownPerMode[static_cast<std::size_t>(group)][static_cast<std::size_t>(mode)];
}

ModeChange changeMode(MapView& view, EditingMode mode) {
    view.EditMode = mode;
    ModeChange change;
    // Terrain and Objects show no strip, so it is cleared. The object commands stay on only in
    // Objects.
    if (mode == EditingMode::Terrain || mode == EditingMode::Objects) {
        change.disableObjectCommands = mode == EditingMode::Terrain;
        change.clearStrip = true;
        return change;
    }
    change.disableObjectCommands = true;
    change.disableChangeButton = true;
    change.stripLast = stripLastPosition(mode);
    // A position left from Textures is pulled into the Doors range. For example, 50 becomes 4. The
    // clamp comes before stripSlotLabels so the labels number from the clamped position.
    view.StripScroll = std::clamp(view.StripScroll, 0, *change.stripLast);
    change.slotLabels = stripSlotLabels(mode, view.StripScroll);
    return change;
}

} // namespace dm
