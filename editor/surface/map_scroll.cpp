#include "map_scroll.h"

#include "view/map_geometry.h"

#include <algorithm>

namespace dm {
namespace {

// Rounding towards minus infinity, for a positive divisor.
int floorDivide(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The position along one axis that keeps the tile under `pointer` under it after the zoom.
int anchoredAxis(int pointer, int before, int oldSize, int newSize) {
    const int tile = floorDivide(pointer + before * oldSize, oldSize);
    return tile - floorDivide(pointer, newSize);
}

// The position along one axis nearest to `before` that shows the whole of view cell `cell` (in
// tiles from the first position) when `fitting` whole tiles are in view.
int axisToShow(int cell, int before, int fitting) {
    if (cell < before || fitting == 0)
        return cell;
    if (cell >= before + fitting)
        return cell - fitting + 1;
    return before;
}

} // namespace

int wholeTilesThatFit(int pixels, int tileSize) {
    return std::max(pixels, 0) / tileSize;
}

ScrollRanges scrollRangesFor(int areaWidth, int areaHeight, int tileSize) {
    return {std::max(kMapSize - wholeTilesThatFit(areaWidth, tileSize), 0),
            std::max(kMapSize - wholeTilesThatFit(areaHeight, tileSize), 0)};
}

ScrollPosition clampedScroll(ScrollPosition position, ScrollRanges ranges) {
    return {std::clamp(position.column, 0, ranges.columnsLast),
            std::clamp(position.row, 0, ranges.rowsLast)};
}

ScrollPosition anchoredZoom(Point pointer, ScrollPosition before, int oldSize, int newSize,
                            ScrollRanges newRanges) {
    return clampedScroll({anchoredAxis(pointer.x, before.column, oldSize, newSize),
                          anchoredAxis(pointer.y, before.row, oldSize, newSize)},
                         newRanges);
}

ScrollPosition scrolledToShow(Point tile, ScrollPosition before, int areaWidth, int areaHeight,
                              int tileSize) {
    const ScrollRanges ranges = scrollRangesFor(areaWidth, areaHeight, tileSize);
    if (!isTileOnMap(tile.x, tile.y))
        return clampedScroll(before, ranges);
    // The tile's cell with the map unscrolled.
    const Point cell = cellOfTile(tile, 0, 0);
    return clampedScroll({axisToShow(cell.x, before.column, wholeTilesThatFit(areaWidth, tileSize)),
                          axisToShow(cell.y, before.row, wholeTilesThatFit(areaHeight, tileSize))},
                         ranges);
}

Point tileAtAreaPosition(Point pixel, ScrollPosition position, int tileSize) {
    return tileAtPixel(pixel, position.column, position.row, tileSize);
}

} // namespace dm
