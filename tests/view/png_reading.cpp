/*
 * Decodes PNG bytes with libpng's simplified API into packed 8-bit RGB and compares them with an
 * RgbSurface. decodePng notes whether the file was already plain RGB before it asks libpng to
 * convert, and it reports failures through GoogleTest.
 */
#include "png_reading.h"

#include <png.h>

namespace dm::test {

Rgb DecodedPng::pixel(int x, int y) const {
    // Three bytes per pixel, width pixels per row: pixel (2, 1) of a 3-wide image starts at 3 × (1
    // × 3 + 2) = 15.
    const std::size_t at = 3 * (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x));
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

DecodedPng decodePng(const std::vector<std::uint8_t>& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
        ADD_FAILURE() << "libpng cannot read the file: " << image.message;
        return {};
    }
    DecodedPng png;
    // This must be read before the next line overwrites format, after which it always reads as
    // RGB.
    png.eightBitRgb = image.format == PNG_FORMAT_RGB;
    image.format = PNG_FORMAT_RGB;
    png.pixels.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, png.pixels.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << "libpng cannot decode the pixels: " << image.message;
        return {};
    }
    png.width = image.width;
    png.height = image.height;
    return png;
}

::testing::AssertionResult samePixels(const DecodedPng& png, const RgbSurface& picture) {
    if (png.width != static_cast<std::uint32_t>(picture.width()) ||
        png.height != static_cast<std::uint32_t>(picture.height()))
        return ::testing::AssertionFailure() << "size " << png.width << " x " << png.height;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (png.pixel(x, y) != picture.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << ", " << y;
    return ::testing::AssertionSuccess();
}

} // namespace dm::test
