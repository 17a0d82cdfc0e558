/*
 * Builds the whole BMP in one zero-filled buffer. The header fields are written at their fixed
 * byte offsets through the little-endian helpers, then each picture row is copied in reverse
 * order, converting every colour channel with toByte. Fields that are never written, such as the
 * reserved bytes and the colour-table counts, stay zero.
 */
#include "pictures/bmp_file.h"

#include "common/little_endian.h"

namespace dm::demo {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835; // 72 dots per inch

} // namespace

std::vector<std::uint8_t> encodeBmp24(const RgbField& picture) {
    const auto width = static_cast<std::size_t>(picture.width());
    const auto height = static_cast<std::size_t>(picture.height());
    // Each row is rounded up to a whole number of 4-byte words. A width of 64 gives 192 bytes,
    // which needs no padding; a width of 5 gives 15 bytes, rounded up to 16.
    const std::size_t rowSize = (width * 3 + 3) / 4 * 4;
    const std::size_t pixelsAt = kFileHeaderSize + kInfoHeaderSize;
    // Zero-filling here is what makes the row padding bytes zero, since the pixel loop only writes
    // the first 3·width bytes of each row.
    std::vector<std::uint8_t> file(pixelsAt + rowSize * height, 0);

    file[0] = 'B';
    file[1] = 'M';
    writeU32(file, 2, static_cast<std::uint32_t>(file.size()));
    writeU32(file, 10, static_cast<std::uint32_t>(pixelsAt));
    writeU32(file, 14, kInfoHeaderSize);
    writeI32(file, 18, static_cast<std::int32_t>(width));
    // A positive height tells readers that the rows are stored bottom-up, which the pixel loop
    // below depends on.
    writeI32(file, 22, static_cast<std::int32_t>(height));
    writeU16(file, 26, 1);  // colour planes
    writeU16(file, 28, 24); // bits per pixel
    writeU32(file, 30, 0);  // no compression
    writeU32(file, 34, static_cast<std::uint32_t>(rowSize * height));
    writeU32(file, 38, kPixelsPerMetre);
    writeU32(file, 42, kPixelsPerMetre);

    for (std::size_t row = 0; row < height; ++row) {
        // File row 0 holds the picture's bottom row. For a height of 64, row 0 reads y = 63 and
        // row 63 reads y = 0.
        const int y = static_cast<int>(height - 1 - row);
        const std::size_t rowAt = pixelsAt + row * rowSize;
        for (std::size_t x = 0; x < width; ++x) {
            const Rgb colour = picture.at(static_cast<int>(x), y);
            file[rowAt + 3 * x] = toByte(colour.b);
            file[rowAt + 3 * x + 1] = toByte(colour.g);
            file[rowAt + 3 * x + 2] = toByte(colour.r);
        }
    }
    return file;
}

} // namespace dm::demo
