#pragma once
// A quick reader for the common kind of BMP file: uncompressed, 24 bits a pixel. The start
// pictures are of this kind; any other kind is left to the toolkit's reader.

#include "rgb_surface.h"

#include <optional>
#include <string>

namespace dm {

// A surface of width × height showing the picture from its top-left corner (cut off, or padded
// with black), read row by row straight into the surface. Nothing when the file cannot be read,
// is not an uncompressed 24-bit BMP, or is shorter than its header says.
std::optional<RgbSurface> readBmp24(const std::string& path, int width, int height);

} // namespace dm
