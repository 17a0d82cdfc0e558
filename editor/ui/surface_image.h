#pragma once
// The window's side of RgbSurface: showing a surface without copying its pixels, and creating a
// surface from a start picture file.

#include "rgb_surface.h"

#include <QImage>
#include <string>

namespace dm {

// A QImage over the surface's own pixels; valid while the surface lives and keeps its size.
QImage surfaceImage(const RgbSurface& surface);

// A surface of exactly width × height showing the picture in `path` from its top-left corner
// (cut off or padded with black where the sizes differ). A picture that cannot be read gives a
// plain black surface: the start pictures are decoration.
RgbSurface loadStartPicture(const std::string& path, int width, int height);

} // namespace dm
