#pragma once
// Where the tiles lie in the map image. The image shows map column x at column x − scroll column
// and map row y at row 63 − y − scroll row, counted in tiles from its top-left corner: north is up.

#include "level/level_block.h"
#include "uicore/rgb_surface.h"

namespace dm {

// The image cell, in whole tiles from the top-left corner, that shows tile (x, y).
constexpr Point cellOfTile(Point tile, int scrollColumn, int scrollRow) {
    return {tile.x - scrollColumn, kMapSize - 1 - tile.y - scrollRow};
}

// The tile under `pixel`, counted from the image's top-left corner. The divisions truncate toward
// zero, so a pixel less than a tile left of the image, or above it, still gives the first visible
// column or row.
constexpr Point tileAtPixel(Point pixel, int scrollColumn, int scrollRow, int tileSize) {
    const int column = (pixel.x + scrollColumn * tileSize) / tileSize;
    const int row = (pixel.y + scrollRow * tileSize) / tileSize;
    return {column, kMapSize - 1 - row};
}

} // namespace dm
