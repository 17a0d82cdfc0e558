#pragma once
// Drawing the level's 64 × 64 tiles into the map image.

#include "level/level_block.h"
#include "map_view.h"
#include "ui/rgb_surface.h"

namespace dm {

// Draws every tile as a TileSize square at column x − ScrollColumn and row 63 − y − ScrollRow:
// its shape in its colour, the red ring of the selected tile, and the 4 × 4 marker of a tile with
// objects when markers are on. Squares are clipped to the image, and pixels where no square falls
// (or of a tile of type 10 … 15) keep what they held.
void renderMap(const LevelBlock& level, const MapView& view, RgbSurface& mapImage);

} // namespace dm
