#pragma once
// The headless command that draws a whole level as a picture file:
//   --render ARCHIVE LEVEL OUT.png
// All 64 × 64 tiles at 12 pixels each (768 × 768), drawn by the map's rules with object markers on,
// no tile selected and the black wall colour. Messages go to `err`, the result line to `out`.

#include "common/headless_command.h"
#include "level/level_block.h"
#include "uicore/rgb_surface.h"

namespace dm {

// The whole level as the render command draws it.
RgbSurface renderWholeLevel(const LevelBlock& level);

// Operands: the archive, the level, the picture file. Returns the exit status.
int renderLevelCommand(const CommandCall& call);

} // namespace dm
