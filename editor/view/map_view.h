#pragma once
// The view and edit state of the main window that the map and the picture strips are drawn from.
// The window's handlers change it; the renderers only read it.

#include "uicore/rgb_surface.h"

namespace dm {

// The items of the mode box, by their index.
enum class EditingMode { Terrain = 0, Objects = 1, Textures = 2, Doors = 3 };

inline constexpr Rgb kBlackWallColour{0, 0, 0};
inline constexpr Rgb kGreyWallColour{128, 128, 128};

// The wall colour for the state of the "Wall Color" check box.
constexpr Rgb wallColourFor(bool wallColourChecked) {
    return wallColourChecked ? kGreyWallColour : kBlackWallColour;
}

struct MapView {
    int TileSize = 12;
    // Window client position of the map image's top-left pixel.
    Point MapOrigin{200, 6};
    // Tile columns scrolled off the left edge and tile rows scrolled off the top edge.
    int ScrollColumn = 0;
    int ScrollRow = 0;
    // The tile last clicked; either coordinate may lie outside 0 … 63.
    Point SelectedTile{-1, -1};
    Rgb WallColour = kBlackWallColour;
    // Red markers on tiles that hold objects (the "Objects" check box).
    bool ObjectMarkers = false;
    EditingMode EditMode = EditingMode::Terrain;
    // 0 … 3: North, South, East, West.
    int RampDirection = 0;
    // The slot picked in the picture strip, −1 for none.
    int SelectedTextureSlot = -1;
    int SelectedDoorSlot = -1;
    // The first slot the picture strip shows (its scroll bar's position).
    int StripScroll = 0;
};

} // namespace dm
