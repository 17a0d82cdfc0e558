#pragma once
// How the render figures show the demo's showcase level: object markers on and a tile selected,
// so that every part of a tile is drawn, the map unscrolled.

#include "view/map_view.h"

namespace dm::bench {

// The map area of a maximised window on a large screen, at the largest zoom: 33 × 20 whole tiles.
inline constexpr int kLargeAreaWidth = 1600;
inline constexpr int kLargeAreaHeight = 1000;
inline constexpr int kLargestTileSize = 48;

inline MapView showcaseMapView(int tileSize) {
    MapView view;
    view.TileSize = tileSize;
    view.ObjectMarkers = true;
    view.SelectedTile = {10, 50};
    return view;
}

} // namespace dm::bench
