#pragma once
// What the renderer tests share: the colours they look for and a level that paints nothing.

#include "level/level_block.h"
#include "uicore/rgb_surface.h"

namespace dm::test {

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kUntouched{1, 2, 3}; // what the image held before the render
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr int kInvalidType = 10; // a tile the map leaves unpainted

// A level whose tiles are all unpainted, so that only the tiles a test sets reach the image.
inline LevelBlock blankLevel() {
    LevelBlock level;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y)
            level.setTile(x, y, TileWord::TileType, kInvalidType);
    return level;
}

} // namespace dm::test
