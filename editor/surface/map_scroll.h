#pragma once
// The map area's scroll positions: their ranges for an area and a tile size, zooming about the
// pointer, bringing a tile into view, and the tile under a pixel. Positions count whole tiles:
// columns scrolled off the left edge and rows scrolled off the top edge (row 0 of the view shows
// map row 63).

#include "uicore/rgb_surface.h"

namespace dm {

struct ScrollPosition {
    int column = 0;
    int row = 0;

    bool operator==(const ScrollPosition&) const = default;
};

// The last position of each scroll bar; the first is 0.
struct ScrollRanges {
    int columnsLast = 0;
    int rowsLast = 0;
};

// Whole tiles of `tileSize` in `pixels`; none in a negative length.
int wholeTilesThatFit(int pixels, int tileSize);

// Each bar scrolls over 64 minus the whole tiles that fit, never below 0, so that every tile can
// be brought into view: 0 … 32 for a 384 × 384 area at 12 pixels.
ScrollRanges scrollRangesFor(int areaWidth, int areaHeight, int tileSize);

ScrollPosition clampedScroll(ScrollPosition position, ScrollRanges ranges);

// The position after a zoom from `oldSize` to `newSize` that keeps the tile under `pointer` (map
// area pixels) under it, as far as the new ranges allow.
ScrollPosition anchoredZoom(Point pointer, ScrollPosition before, int oldSize, int newSize,
                            ScrollRanges newRanges);

// The position nearest to `before` that shows all of map tile (x, y); a tile larger than the area
// goes to its top-left corner. A tile off the map changes nothing (beyond keeping the ranges).
ScrollPosition scrolledToShow(Point tile, ScrollPosition before, int areaWidth, int areaHeight,
                              int tileSize);

// The tile under `pixel`, counted from the map area's top-left corner: the same truncating rule
// as a map click.
Point tileAtAreaPosition(Point pixel, ScrollPosition position, int tileSize);

} // namespace dm
