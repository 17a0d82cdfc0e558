#pragma once
// A drag stroke of the Terrain mode. Freehand, the pointer's path is walked tile by tile, each
// tile of the map given once; with Shift it spans a rectangle between the press and the current
// tile. The level as it was at the press is kept, so that Escape can put it back.

#include "level/level_block.h"
#include "uicore/rgb_surface.h"

#include <bitset>
#include <vector>

namespace dm {

// Every tile the straight line between the centres of two tiles passes through, from `from` to
// `to`, both included. Each tile shares an edge with the one before, so a line painted with them
// has no gap, not even at a corner: where the line passes exactly through a corner, the tile
// beside it in x comes first.
std::vector<Point> tilesOnLine(Point from, Point to);

class TerrainStroke {
  public:
    // The stroke touches the press tile at once when it is freehand and on the map.
    TerrainStroke(const LevelBlock& before, Point pressTile, bool rectangle);

    // The pointer has moved onto `tile`. Freehand: the tiles on the line from the last position
    // to `tile` that the stroke has not touched yet, in order, now touched. Rectangle: nothing;
    // `tile` becomes the corner opposite the press. Tiles off the map are never returned.
    std::vector<Point> moveTo(Point tile);

    Point pressTile() const { return press_; }
    Point currentTile() const { return current_; }
    bool rectangle() const { return rectangle_; }

    // Every map tile of the rectangle between the press and the current tile, both corners
    // included, row by row from the lowest y.
    std::vector<Point> rectangleTiles() const;

    // Puts back every byte of the level as it was at the press.
    void cancel(LevelBlock& level) const;

  private:
    // Marks the tile touched; false when it was already or lies off the map.
    bool touch(Point tile);

    LevelBlock before_;
    Point press_;
    Point current_;
    bool rectangle_;
    std::bitset<kMapSize * kMapSize> touched_;
};

} // namespace dm
