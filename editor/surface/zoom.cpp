/*
 * Steps up or down the sorted kTileSizes with binary searches, and finds the largest size at which
 * the 64-tile map fits the area's shorter side.
 */
#include "zoom.h"

#include "level/level_block.h"

#include <algorithm>

namespace dm {

int zoomedIn(int tileSize) {
    // Examples: 12 gives 16, 10 gives 12, and 48 stays 48.
    const auto larger = std::upper_bound(kTileSizes.begin(), kTileSizes.end(), tileSize);
    return larger == kTileSizes.end() ? kTileSizes.back() : *larger;
}

int zoomedOut(int tileSize) {
    // Examples: 12 gives 8, 10 gives 8, and 4 stays 4.
    const auto notSmaller = std::lower_bound(kTileSizes.begin(), kTileSizes.end(), tileSize);
    return notSmaller == kTileSizes.begin() ? kTileSizes.front() : *(notSmaller - 1);
}

int fitLevelTileSize(int areaWidth, int areaHeight) {
    const int side = std::min(areaWidth, areaHeight);
    int fitting = kTileSizes.front();
    for (const int size : kTileSizes)
        if (kMapSize * size <= side)
            fitting = size;
    return fitting;
}

} // namespace dm
