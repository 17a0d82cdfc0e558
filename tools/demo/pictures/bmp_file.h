#pragma once
// Uncompressed 24-bit BMP files, the form the editor's drawing surfaces are loaded from.

#include "pictures/raster.h"

#include <cstdint>
#include <vector>

namespace dm::demo {

// The picture as a complete BMP file: file header, 40-byte info header, rows bottom-up in
// blue-green-red order, each padded to a multiple of four bytes.
std::vector<std::uint8_t> encodeBmp24(const RgbField& picture);

} // namespace dm::demo
