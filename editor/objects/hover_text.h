#pragma once
// The status bar's read-out of the tile under the pointer.

#include "level/level_block.h"
#include "resources/name_lists.h"
#include "uicore/rgb_surface.h"

#include <string>

namespace dm {

// One line, its parts two blanks apart: "X:12 Y:40", the tile type's name ("Type 12" for 10 … 15),
// "Height 3", the names of the tile flags that are set, and "Object 300: " with the first
// object's name (as the side panel names it) or "no objects". Empty for a tile off the map.
std::string hoverText(const LevelBlock& level, const NameLists& names, Point tile);

} // namespace dm
