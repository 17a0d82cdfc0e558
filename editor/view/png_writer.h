#pragma once
// Writing a picture as a PNG file: 8-bit RGB, no interlace, every row with filter 0, the picture
// data in a zlib stream of stored (uncompressed) deflate blocks. The same picture always gives the
// same bytes.

#include "common/status.h"
#include "ui/rgb_surface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dm {

// The whole file. The picture must be at least 1 × 1.
std::vector<std::uint8_t> encodePng(const RgbSurface& picture);

// Writes the file through a temporary copy; a failure names the file and the system's reason.
Status writePng(const std::string& path, const RgbSurface& picture);

} // namespace dm
