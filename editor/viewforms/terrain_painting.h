#pragma once
// What the left button does on the map. In the Terrain mode a press applies the edit of a click to
// its tile and a drag applies it to every further tile the pointer crosses, each once; with Shift
// the drag outlines a rectangle whose tiles all take the edit at the release. Escape during the
// drag puts the level back as it was at the press. A whole stroke is one undo step. In the other
// modes a press is a click, as on the rest of the window.

#include "history/level_edit_door.h"
#include "map_area.h"
#include "surface/terrain_stroke.h"

#include <optional>

namespace dm {

class SidePanel;

class TerrainPainting {
  public:
    TerrainPainting(SidePanel& panel, MapArea& map, LevelEditDoor& door, const MapView& view);

    void pressed(Point client, bool shift);
    void dragged(Point client);
    void released(Point client);
    void escaped();

  private:
    Point tileAt(Point client) const;
    // Every edit of one stroke joins one undo step.
    MergeKey strokeKey() const { return {"stroke", strokes_}; }

    SidePanel& panel_;
    MapArea& map_;
    LevelEditDoor& door_;
    const MapView& view_;
    std::optional<TerrainStroke> stroke_;
    int strokes_ = 0;
};

} // namespace dm
