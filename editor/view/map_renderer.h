#pragma once
// Drawing the level's 64 × 64 tiles into the map image.

#include "level/level_block.h"
#include "map_view.h"
#include "uicore/rgb_surface.h"

#include <vector>

namespace dm {

// Draws every tile as a TileSize square at column x − ScrollColumn and row 63 − y − ScrollRow:
// its shape in its colour, the red ring of the selected tile, and the red marker of a tile with
// objects when markers are on. At 12 pixels the ring is one pixel wide and the marker 4 × 4; every
// mark scales with the square, and one the square has no room for is left out (see
// map_renderer.cpp). Squares are clipped to the image, and pixels where no square falls (or of a
// tile of type 10 … 15) keep what they held.
void renderMap(const LevelBlock& level, const MapView& view, RgbSurface& mapImage);

// Draws only the squares of `tiles` (tiles off the map are skipped). A tile draws inside its own
// square only, so after an edit this gives the pixels a whole renderMap would give, as long as
// `tiles` holds every tile whose word or selection changed.
void renderMapTiles(const LevelBlock& level, const MapView& view, RgbSurface& mapImage,
                    const std::vector<Point>& tiles);

} // namespace dm
