#pragma once
// The window's side of RgbSurface: showing a surface without copying its pixels, and creating a
// surface from a start picture file.

#include "common/status.h"
#include "uicore/rgb_surface.h"

#include <QImage>
#include <string>

namespace dm {

// A QImage over the surface's own pixels; valid while the surface lives and keeps its size.
QImage surfaceImage(const RgbSurface& surface);

struct StartPicture {
    RgbSurface surface;
    Status problem = Status::success(); // why the picture could not be shown
};

// A surface of exactly width × height showing the picture in `path` from its top-left corner
// (cut off or padded with black where the sizes differ). A picture that cannot be read leaves the
// surface plain black and says why, naming the file: the system's reason when it cannot be opened.
StartPicture loadStartPicture(const std::string& path, int width, int height);

} // namespace dm
