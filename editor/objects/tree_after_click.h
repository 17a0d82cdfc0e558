#pragma once
// What a click on the map does to the tile object tree. The object commands link into the tile
// whose tree is shown, so the tree never outlives a change of the selected tile: a click that
// selects another tile in a mode without the tree, or a position off the map, empties it.

#include "view/window_click.h"

#include <optional>

namespace dm {

ObjectTreeAction treeAfterMapClick(const WindowClick& click, std::optional<Point> treeTile);

} // namespace dm
