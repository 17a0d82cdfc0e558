/*
 * Encodes an RgbSurface as a PNG in memory through libpng's simplified write API, then hands the
 * bytes to replaceFileContents. rgbBytes flattens the surface into packed RGB rows. encodePng
 * sizes the buffer, encodes into it and trims it, and writePng puts the path into any failure.
 */
#include "png_writer.h"

#include "common/safe_file.h"

#include <png.h>

namespace dm {
namespace {

// Red, green, blue per pixel, row after row: the layout of PNG_FORMAT_RGB.
std::vector<std::uint8_t> rgbBytes(const RgbSurface& picture) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(3 * picture.words().size());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb colour = picture.pixel(x, y);
            bytes.insert(bytes.end(), {colour.red, colour.green, colour.blue});
        }
    return bytes;
}

} // namespace

Status encodePng(const RgbSurface& picture, std::vector<std::uint8_t>& file) {
    // An empty picture fails here, before any buffer is sized or libpng is called.
    if (picture.width() < 1 || picture.height() < 1)
        return Status::failure("the picture is empty");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width());
    image.height = static_cast<png_uint_32>(picture.height());
    image.format = PNG_FORMAT_RGB;
    const std::vector<std::uint8_t> pixels = rgbBytes(picture);
    // Room for the worst case, which is the stored size; the compressed file is far smaller.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    // The buffer is sized to the worst case so the library writes straight into it.
    file.resize(size);
    // Row stride 0 lets libpng derive packed rows of width × 3 bytes from the format. The 0 before
    // the pixels asks for no 8-bit conversion, and there is no colour map.
    if (png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr) == 0) {
        // On failure the file is emptied, so a caller never holds partial bytes; image.message
        // carries libpng's reason.
        file.clear();
        return Status::failure(image.message);
    }
    // size now holds the bytes actually written, and this drops the unused tail.
    file.resize(size);
    return Status::success();
}

Status writePng(const std::string& path, const RgbSurface& picture) {
    std::vector<std::uint8_t> file;
    // For example, "Cannot write "out.png": the picture is empty".
    if (Status encoded = encodePng(picture, file); !encoded.ok())
        return Status::failure("Cannot write \"" + path + "\": " + encoded.message());
    return replaceFileContents(path, file);
}

} // namespace dm
