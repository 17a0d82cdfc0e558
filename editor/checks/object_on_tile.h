#pragma once
// An object and the map tile it lies on, as a report row or a Find Object answer names them, and
// the window's way of being told to go there.

#include "level/level_block.h"
#include "uicore/rgb_surface.h"

#include <functional>

namespace dm {

struct ObjectOnTile {
    Point tile; // 0 … 63 each
    ObjectIndex object = 0;

    friend bool operator==(const ObjectOnTile& a, const ObjectOnTile& b) {
        return a.tile.x == b.tile.x && a.tile.y == b.tile.y && a.object == b.object;
    }
};

// Told that the user asked to see `object` on `tile`.
using GoToObject = std::function<void(Point tile, ObjectIndex object)>;

} // namespace dm
