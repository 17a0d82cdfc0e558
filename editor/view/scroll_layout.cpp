#include "scroll_layout.h"

namespace dm {
namespace {

// From this outer size on the whole 384-pixel map area fits.
constexpr int kFullWidth = 610;
constexpr int kFullHeight = 460;
constexpr int kMapArea = 384;
constexpr int kTileSize = 12;

struct Side {
    int position;
    int length;
    int last;
};

// `positionMargin` and `lengthMargin` place and size the bar from the window's edge when it is
// smaller than `full`.
Side sideFor(int size, int full, int fullPosition, int positionMargin, int lengthMargin) {
    if (size >= full)
        return {fullPosition, kMapArea, kFullSizeScroll};
    return {size - positionMargin, size - lengthMargin,
            kFullSizeScroll + (full - size) / kTileSize + 1};
}

} // namespace

ScrollLayout scrollLayoutFor(int outerWidth, int outerHeight) {
    const Side columns = sideFor(outerWidth, kFullWidth, 584, 26, 226);
    const Side rows = sideFor(outerHeight, kFullHeight, 390, 70, 76);
    return {columns.position, rows.position, rows.length, rows.last, columns.length, columns.last};
}

} // namespace dm
