#pragma once
// The headless command that draws a whole level as a picture file:
//   --render ARCHIVE LEVEL OUT.png
// All 64 × 64 tiles at 12 pixels each (768 × 768), drawn by the map's rules with object markers on,
// no tile selected and the black wall colour. Messages go to `err`, the result line to `out`.

#include "level/level_block.h"
#include "ui/rgb_surface.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dm {

// The whole level as the render command draws it.
RgbSurface renderWholeLevel(const LevelBlock& level);

// The exit status (0 on success), or nothing when args[0] is not "--render".
std::optional<int> runRenderCommand(const std::vector<std::string>& args, std::ostream& out,
                                    std::ostream& err);

} // namespace dm
