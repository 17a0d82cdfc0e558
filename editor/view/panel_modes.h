#pragma once
// The mode box of the side panel: which groups of controls each mode shows, and what choosing a
// mode does to the view, the strip and the Edit menu.

#include "map_view.h"
#include "picture_strip.h"

#include <optional>

namespace dm {

enum class PanelGroup {
    Terrain,        // ramp direction, "Ramp", the flag boxes, "Flags", the height box, "Height"
    Objects,        // the tile object tree, its fields and the new-object buttons
    Strip,          // the strip's scroll bar and "Change"
    TextureLabels,  // Label10 and Label12, beside the first and third texture
    BothSlotLabels, // Label11 and Label13
};
inline constexpr int kPanelGroupCount = 5;

bool isShownIn(PanelGroup group, EditingMode mode);

struct ModeChange {
    // The eight object commands of the Edit menu.
    bool disableObjectCommands = false;
    bool clearStrip = false;
    bool disableChangeButton = false;
    // The strip scroll bar's new range 0 … last, set before the strip is drawn.
    std::optional<int> stripLast;
    SlotLabels slotLabels;
};

// The mode chosen in the mode box: the view takes it, with the strip's position moved into the
// mode's range so that the strip never shows a slot beyond the last.
ModeChange changeMode(MapView& view, EditingMode mode);

} // namespace dm
