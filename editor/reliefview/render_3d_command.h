#pragma once
// The headless command that draws the level's relief as a picture file, through a graphics context
// without a window or a display:
//   --render-3d ARCHIVE LEVEL OUT.png [--size WxH] [--camera X,Y,HEIGHT,YAW,PITCH]
// Without a camera the picture shows the whole level as Home does; with one, the tile under the
// eye is drawn selected. Without a usable graphics library it says why and fails.

#include "common/headless_command.h"

#include <string_view>

namespace dm {

inline constexpr std::string_view kRender3dOperands =
    "ARCHIVE LEVEL OUT.png [--size WxH] [--camera X,Y,HEIGHT,YAW,PITCH]";

int render3dCommand(const CommandCall& call);

} // namespace dm
