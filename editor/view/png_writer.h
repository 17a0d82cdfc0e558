#pragma once
// Writing a picture as a PNG file through libpng: 8-bit RGB, compressed with the library's default
// filters and level. The same picture always gives the same bytes.

#include "common/status.h"
#include "uicore/rgb_surface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dm {

// The whole file, or a failure with libpng's reason. The picture must be at least 1 × 1.
Status encodePng(const RgbSurface& picture, std::vector<std::uint8_t>& file);

// Writes the file through a temporary copy; a failure names the file and the reason.
Status writePng(const std::string& path, const RgbSurface& picture);

} // namespace dm
