#pragma once
// The object half of the side panel: the tile object tree with its fields, the new-object buttons
// and the object commands of the Edit menu. ObjectPanel (editor/objects) implements it. The panel
// tells it what each click and each mode change decided.

#include "panel_modes.h"
#include "window_click.h"

namespace dm {

class ObjectSide {
  public:
    virtual ~ObjectSide() = default;

    // Every click while a level is open: "Copy Object" goes off. For a map click also the tile,
    // whether it lies on the map (the object commands and buttons follow it) and what becomes of
    // the tree; called after the map was redrawn.
    virtual void windowClicked(const WindowClick& click) = 0;

    // After the mode box changed, with whether the Edit menu's object commands go off.
    virtual void modeChanged(const ModeChange& change) = 0;
};

} // namespace dm
