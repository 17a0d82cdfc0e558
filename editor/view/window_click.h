#pragma once
// A mouse click on the main window outside its controls. In the Textures and Doors modes a click
// on the picture strip picks a slot; every other click is a map click: it selects the tile under
// it (or a position off the map), applies the terrain edits that the side panel asks for in the
// Terrain mode, and tells the window what to show. The map is redrawn after every map click.

#include "level/level_block.h"
#include "map_view.h"
#include "terrain_edits.h"

#include <optional>
#include <string>

namespace dm {

// The side panel's check boxes and height box as the click finds them.
struct TerrainChoices {
    bool ramp = false;   // "Ramp"
    bool flags = false;  // "Flags"
    bool height = false; // "Height"
    TileFlags flagBoxes{};
    std::string heightText;
};

// What becomes of the tile object tree: kept, emptied, or built from the tile's first object.
enum class ObjectTreeAction { Keep, Clear, Build };

enum class ClickKind { Ignored, Strip, Map };

struct WindowClick {
    ClickKind kind = ClickKind::Ignored;

    // The rest is filled for map clicks only.
    Point tile{-1, -1};
    bool onMap = false;
    std::string xLabel;
    std::string yLabel;
    // The slope of the tile as it was before this click's edits.
    std::string rampLabel;
    // New texts for the height box and states for the four flag boxes; nothing means unchanged.
    std::optional<std::string> heightText;
    std::optional<TileFlags> flagBoxes;
    ObjectTreeAction tree = ObjectTreeAction::Keep;
    ObjectIndex treeFirst = 0;
};

// The tile under window client position `click`. The divisions truncate toward zero, so a position
// less than a tile left of the map, or above it, still gives column 0 or row 63.
Point tileAtClick(Point click, const MapView& view);

// Whether the click falls on the picture strip while the mode shows it.
bool isStripClick(Point click, EditingMode mode);

// The whole click, with no level open ignored. Throws InvalidWholeNumber, before anything is
// changed, when the click would write the floor height and the height text is not a whole number.
WindowClick clickWindow(Point click, bool levelOpen, LevelBlock& level, MapView& view,
                        const TerrainChoices& choices);

} // namespace dm
