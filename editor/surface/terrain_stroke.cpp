/*
 * Tracks one Terrain-mode drag. The constructor keeps a copy of the level and marks the press
 * tile. moveTo walks each freehand segment with tilesOnLine and reports only the tiles not yet set
 * in the touched_ bitset, while rectangleTiles lists the clipped box between the press and
 * current_. cancel copies the kept level back, whatever has been painted since.
 */
#include "terrain_stroke.h"

#include <algorithm>
#include <cstdlib>

namespace dm {

// The walk crosses one tile edge per step. The next vertical edge lies at the fraction
// (2·stepsX + 1) / (2·dx) of the line, the next horizontal one at (2·stepsY + 1) / (2·dy); the
// nearer one is crossed first, compared by cross-multiplying in whole numbers.
std::vector<Point> tilesOnLine(Point from, Point to) {
    // The distances are kept as long long so that the cross-multiplied comparisons below are done
    // in that wider type.
    const long long dx = std::abs(to.x - from.x);
    const long long dy = std::abs(to.y - from.y);
    const int stepX = to.x < from.x ? -1 : 1;
    const int stepY = to.y < from.y ? -1 : 1;
    std::vector<Point> tiles;
    tiles.reserve(static_cast<std::size_t>(dx + dy + 1));
    Point tile = from;
    tiles.push_back(tile);
    // Trace from (0,0) to (2,1), with dx 2 and dy 1. First 1·1 ≤ 1·2, so x steps to (1,0). Then
    // 3·1 ≤ 1·2 fails, so y steps to (1,1). Now y is done and x reaches (2,1). On a tie, as from
    // (0,0) to (1,1), x goes first.
    for (long long stepsX = 0, stepsY = 0; stepsX < dx || stepsY < dy;) {
        const bool xFirst =
            stepsY == dy || (stepsX < dx && (2 * stepsX + 1) * dy <= (2 * stepsY + 1) * dx);
        if (xFirst) {
            tile.x += stepX;
            ++stepsX;
        } else {
            tile.y += stepY;
            ++stepsY;
        }
        tiles.push_back(tile);
    }
    return tiles;
}

TerrainStroke::TerrainStroke(const LevelBlock& before, Point pressTile, bool rectangle)
    : before_(before), press_(pressTile), current_(pressTile), rectangle_(rectangle) {
    if (!rectangle_)
        touch(press_);
}

std::vector<Point> TerrainStroke::moveTo(Point tile) {
    const Point last = current_;
    current_ = tile;
    if (rectangle_)
        return {};
    std::vector<Point> entered;
    // The line starts at `last`, which is already touched unless it lay off the map, so it is
    // normally not returned again.
    for (const Point passed : tilesOnLine(last, tile))
        if (touch(passed))
            entered.push_back(passed);
    return entered;
}

std::vector<Point> TerrainStroke::rectangleTiles() const {
    // Both corners are clipped to the map. When both lie off the same side, x0 exceeds x1 (or y0
    // exceeds y1) and the list is empty.
    const int x0 = std::max(std::min(press_.x, current_.x), 0);
    const int x1 = std::min(std::max(press_.x, current_.x), kMapSize - 1);
    const int y0 = std::max(std::min(press_.y, current_.y), 0);
    const int y1 = std::min(std::max(press_.y, current_.y), kMapSize - 1);
    std::vector<Point> tiles;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            tiles.push_back({x, y});
    return tiles;
}

void TerrainStroke::cancel(LevelBlock& level) const {
    level = before_;
}

bool TerrainStroke::touch(Point tile) {
    if (!isTileOnMap(tile.x, tile.y))
        return false;
    const auto index = static_cast<std::size_t>(tile.y * kMapSize + tile.x);
    if (touched_[index])
        return false;
    touched_[index] = true;
    return true;
}

} // namespace dm
