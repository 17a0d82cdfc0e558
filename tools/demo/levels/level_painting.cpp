/*
 * Writes terrain into a LevelBlock one tile at a time. tile sets the type, floor height and both
 * texture slots, and the other methods loop over tile or setFlag. A later write to a tile replaces
 * an earlier one, which is how cut corners and ramps are laid over plain areas.
 */
#include "levels/level_painting.h"

namespace dm::demo {

void LevelPainter::tile(int x, int y, TileType type, const Surface& surface) {
    level_.setTile(x, y, TileWord::TileType, type);
    level_.setTile(x, y, TileWord::FloorHeight, surface.floorHeight);
    level_.setTile(x, y, kFloorTextureSlot, surface.floorSlot);
    level_.setTile(x, y, kWallTextureSlot, surface.wallSlot);
}

// Both bounds are inclusive; if x0 > x1 or y0 > y1, nothing is painted.
void LevelPainter::area(int x0, int y0, int x1, int y1, TileType type, const Surface& surface) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            tile(x, y, type, surface);
}

void LevelPainter::roomWithCutCorners(int x0, int y0, int x1, int y1, const Surface& surface) {
    // The corners must be repainted after the area, or Open would cover them. For 10,10 … 30,20:
    // (10,20) gets OpenSouthEast, (30,20) OpenSouthWest, (10,10) OpenNorthEast and (30,10)
    // OpenNorthWest.
    area(x0, y0, x1, y1, Open, surface);
    tile(x0, y1, OpenSouthEast, surface);
    tile(x1, y1, OpenSouthWest, surface);
    tile(x0, y0, OpenNorthEast, surface);
    tile(x1, y0, OpenNorthWest, surface);
}

void LevelPainter::ramp(int x, int y, int length, int width, TileType type, Surface surface) {
    int stepX = 0;
    int stepY = 0;
    // Every type other than the first three slopes, not only SlopeUpWest, takes the default and
    // runs west.
    switch (type) {
    case SlopeUpNorth:
        stepY = 1;
        break;
    case SlopeUpSouth:
        stepY = -1;
        break;
    case SlopeUpEast:
        stepX = 1;
        break;
    default:
        stepX = -1;
        break;
    }
    for (int i = 0; i < length; ++i) {
        for (int across = 0; across < width; ++across) {
            // The width spreads along the other axis: SlopeUpEast at (5,5) with length 3 and width
            // 2 paints (5,5) and (5,6) at height h, (6,5) and (6,6) at h+1, and (7,5) and (7,6) at
            // h+2.
            const int tx = x + i * stepX + (stepX == 0 ? across : 0);
            const int ty = y + i * stepY + (stepY == 0 ? across : 0);
            tile(tx, ty, type, surface);
        }
        // surface is a copy, so raising its height per row does not change the caller's Surface.
        ++surface.floorHeight;
    }
}

void LevelPainter::flagArea(int x0, int y0, int x1, int y1, BitField flag) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            setFlag(x, y, flag);
}

} // namespace dm::demo
