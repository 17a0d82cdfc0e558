#pragma once
// The test side of the PNG writer: decodes a file with libpng, so tests compare pixels. A file
// libpng cannot read is reported as a GoogleTest failure.

#include "uicore/rgb_surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace dm::test {

struct DecodedPng {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool eightBitRgb = false;         // the file stores 8-bit RGB without alpha or palette
    std::vector<std::uint8_t> pixels; // red, green, blue per pixel, row after row

    Rgb pixel(int x, int y) const;
};

// Fails the running test (and returns an empty picture) when libpng cannot decode the file.
DecodedPng decodePng(const std::vector<std::uint8_t>& file);

// Every pixel of the decoded file equals the picture's.
::testing::AssertionResult samePixels(const DecodedPng& png, const RgbSurface& picture);

} // namespace dm::test
