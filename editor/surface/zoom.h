#pragma once
// The map's zoom steps: the tile sizes the map can be shown at, and the steps between them.

#include <array>

namespace dm {

// Edge of a tile square in pixels, smallest first.
inline constexpr std::array<int, 8> kTileSizes{4, 6, 8, 12, 16, 24, 32, 48};
// "Actual Size".
inline constexpr int kActualTileSize = 12;

// The next listed size up or down; the largest and the smallest stay as they are. A size that is
// not listed goes to the nearest listed one in that direction.
int zoomedIn(int tileSize);
int zoomedOut(int tileSize);

// "Fit Level": the largest listed size at which all 64 × 64 tiles fit the area, the smallest when
// none does.
int fitLevelTileSize(int areaWidth, int areaHeight);

} // namespace dm
