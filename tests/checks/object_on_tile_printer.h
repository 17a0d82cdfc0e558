#pragma once
// Test failures show an object on a tile as "object N on (x, y)".

#include "checks/object_on_tile.h"

#include <ostream>

namespace dm {

inline void PrintTo(const ObjectOnTile& target, std::ostream* out) {
    *out << "object " << target.object << " on (" << target.tile.x << ", " << target.tile.y << ")";
}

} // namespace dm
