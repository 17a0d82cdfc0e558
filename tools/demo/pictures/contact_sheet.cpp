/*
 * Lays the pictures out left to right and top to bottom in a grid of equal cells. Each palette
 * index is enlarged by whole-number nearest-neighbour scaling, turned into RGB through `palette`,
 * and written into a binary PPM (P6) buffer. replaceFileContents then writes the buffer to `path`.
 * layout.columns and layout.scale must be positive, and every picture must hold pictureWidth ×
 * pictureHeight indices stored row after row.
 */
#include "pictures/contact_sheet.h"

#include "common/safe_file.h"

namespace dm::demo {

namespace {

constexpr int kGap = 4;
constexpr std::uint8_t kBackground = 48;

} // namespace

Status writeContactSheet(const std::string& path,
                         const std::vector<std::vector<std::uint8_t>>& pictures,
                         const SheetLayout& layout, const PaletteMatcher& palette) {
    const int count = static_cast<int>(pictures.size());
    // Rounds up so that a partly filled last row still gets space: 23 pictures in 10 columns give
    // 3 rows.
    const int rows = (count + layout.columns - 1) / layout.columns;
    const int cellWidth = layout.pictureWidth * layout.scale + kGap;
    const int cellHeight = layout.pictureHeight * layout.scale + kGap;
    // Each cell carries a gap on its left and top, and one extra kGap closes the right and bottom
    // edges. With the default layout, a cell is 64·2 + 4 = 132 pixels, so the sheet is 10·132 + 4
    // = 1324 pixels wide.
    const int width = layout.columns * cellWidth + kGap;
    const int height = rows * cellHeight + kGap;

    const std::string header =
        "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    const std::size_t pixelsAt = bytes.size();
    // Every byte starts at grey 48, which is what shows in the gaps and in the unused cells of the
    // last row.
    bytes.resize(pixelsAt + static_cast<std::size_t>(width * height * 3), kBackground);

    for (int n = 0; n < count; ++n) {
        const int left = kGap + (n % layout.columns) * cellWidth;
        const int top = kGap + (n / layout.columns) * cellHeight;
        for (int y = 0; y < layout.pictureHeight * layout.scale; ++y) {
            for (int x = 0; x < layout.pictureWidth * layout.scale; ++x) {
                // Nearest-neighbour sampling: at scale 2, output pixels x = 0 and 1 both read
                // source column 0.
                const auto source = static_cast<std::size_t>(
                    (y / layout.scale) * layout.pictureWidth + x / layout.scale);
                const Rgb colour = palette.colour(pictures[static_cast<std::size_t>(n)][source]);
                const auto at =
                    pixelsAt + static_cast<std::size_t>(((top + y) * width + left + x) * 3);
                bytes[at] = toByte(colour.r);
                bytes[at + 1] = toByte(colour.g);
                bytes[at + 2] = toByte(colour.b);
            }
        }
    }
    return replaceFileContents(path, bytes);
}

} // namespace dm::demo
