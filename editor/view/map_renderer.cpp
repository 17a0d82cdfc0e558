#include "map_renderer.h"

#include "map_geometry.h"
#include "tile_colour.h"

#include <algorithm>
#include <array>

namespace dm {
namespace {

// The selection ring and the object marker.
constexpr Rgb kMarkColour{255, 0, 0};

// Below this a diagonal's open half would be nothing but the outline of its triangle, so a
// diagonal tile shows its wall colour only.
constexpr int kSmallestDiagonal = 4;

// The marks a square of one size has room for. Each scales with the square: the ring is a
// twelfth of it (at least one pixel), the object marker keeps a third of it free on every side.
struct SquareMarks {
    int ringWidth;
    bool diagonals;
    // The marker's distance from the square's edges; 0 leaves the marker out. It is drawn only
    // while tile colour still shows between it and a selection ring: on a small square it would
    // fill all of the selected tile inside its ring.
    int markerMargin;
};

SquareMarks marksFor(int size) {
    const int ring = std::max(1, size / 12);
    const int margin = size / 3;
    return {ring, size >= kSmallestDiagonal, margin > ring ? margin : 0};
}

struct Square {
    int left;
    int top;
    int right;
    int bottom;
};

// The open half of a diagonal tile, types 2 … 5 (SE, SW, NE, NW).
void fillOpenHalf(RgbSurface& image, const Square& s, std::uint32_t tileType, Rgb colour) {
    const int l = s.left;
    const int t = s.top;
    const int r = s.right;
    const int b = s.bottom;
    switch (tileType) {
    case 2:
        image.fillTriangle({l, b}, {r, b}, {r, t}, colour);
        break;
    case 3:
        image.fillTriangle({l, t}, {l, b}, {r, b}, colour);
        break;
    case 4:
        image.fillTriangle({l, t}, {r, t}, {r, b}, colour);
        break;
    default:
        image.fillTriangle({l, b}, {l, t}, {r, t}, colour);
        break;
    }
}

// A red ring around the tile colour. A tile without a colour keeps its inside untouched.
void drawSelection(RgbSurface& image, const Square& s, int width,
                   const std::optional<Rgb>& colour) {
    const int inner = width - 1;
    image.fillRect(s.left, s.top, s.right, s.top + inner, kMarkColour);
    image.fillRect(s.left, s.bottom - inner, s.right, s.bottom, kMarkColour);
    image.fillRect(s.left, s.top, s.left + inner, s.bottom, kMarkColour);
    image.fillRect(s.right - inner, s.top, s.right, s.bottom, kMarkColour);
    if (colour && s.right - s.left >= 2 * width)
        image.fillRect(s.left + width, s.top + width, s.right - width, s.bottom - width, *colour);
}

struct TileLook {
    std::uint32_t type = 0;
    std::optional<Rgb> colour;
    bool holdsObjects = false;

    bool diagonal() const { return type >= 2 && type <= 5; }
    // What the whole square is filled with first: the wall behind a diagonal's open half.
    std::optional<Rgb> base(Rgb wallColour) const {
        return colour && diagonal() ? wallColour : colour;
    }
};

TileLook lookOf(const LevelBlock& level, const MapView& view, int x, int y) {
    // Read straight from the block: the tile is on the map.
    const auto field = [&level, x, y](BitField f) {
        return readField(level.bytes(), tileOffset(x, y), f);
    };
    const std::uint32_t type = field(TileWord::TileType);
    return {type, tileColour(type, field(TileWord::FloorHeight), view.WallColour),
            field(TileWord::FirstObject) > 0};
}

Square squareOf(const MapView& view, int x, int y) {
    const int size = view.TileSize;
    const Point cell = cellOfTile({x, y}, view.ScrollColumn, view.ScrollRow);
    const int left = cell.x * size;
    const int top = cell.y * size;
    return {left, top, left + size - 1, top + size - 1};
}

// What is drawn on top of the square's base fill: the open half, the selection, the marker.
void drawOverBase(const TileLook& look, const MapView& view, const SquareMarks& marks, int x, int y,
                  RgbSurface& image) {
    const Square square = squareOf(view, x, y);
    if (look.colour && look.diagonal() && marks.diagonals)
        fillOpenHalf(image, square, look.type, *look.colour);
    if (x == view.SelectedTile.x && y == view.SelectedTile.y)
        drawSelection(image, square, marks.ringWidth, look.colour);
    if (view.ObjectMarkers && look.holdsObjects && marks.markerMargin > 0) {
        const int margin = marks.markerMargin;
        image.fillRect(square.left + margin, square.top + margin, square.right - margin,
                       square.bottom - margin, kMarkColour);
    }
}

// Whether any of the square that starts at `first` falls on the image. A square that does not
// draws nothing, so skipping it changes no pixel.
bool squareOnImage(int first, int size, int imageSide) {
    return first < imageSide && first + size > 0;
}

} // namespace

// Every tile draws inside its own square only, and squares of a positive size never overlap, so
// the tiles may go in any order. Map row by map row, neighbours with the same base colour are
// filled as one rectangle, then each tile's drawing over its base follows; only tiles on the
// image are drawn.
void renderMap(const LevelBlock& level, const MapView& view, RgbSurface& mapImage) {
    const int size = view.TileSize;
    if (size <= 0)
        return;
    const SquareMarks marks = marksFor(size);
    std::array<TileLook, kMapSize> looks;
    for (int y = kMapSize - 1; y >= 0; --y) {
        const int top = squareOf(view, 0, y).top;
        if (!squareOnImage(top, size, mapImage.height()))
            continue;
        std::optional<Rgb> runColour;
        int runLeft = 0;
        int runRight = 0;
        const auto fillRun = [&] {
            if (runColour)
                mapImage.fillRect(runLeft, top, runRight, top + size - 1, *runColour);
        };
        for (int x = 0; x < kMapSize; ++x) {
            const int left = squareOf(view, x, y).left;
            if (!squareOnImage(left, size, mapImage.width()))
                continue;
            looks[x] = lookOf(level, view, x, y);
            const std::optional<Rgb> base = looks[x].base(view.WallColour);
            if (base != runColour || !base) {
                fillRun();
                runColour = base;
                runLeft = left;
            }
            runRight = left + size - 1;
        }
        fillRun();
        for (int x = 0; x < kMapSize; ++x)
            if (squareOnImage(squareOf(view, x, y).left, size, mapImage.width()))
                drawOverBase(looks[x], view, marks, x, y, mapImage);
    }
}

void renderMapTiles(const LevelBlock& level, const MapView& view, RgbSurface& mapImage,
                    const std::vector<Point>& tiles) {
    const int size = view.TileSize;
    if (size <= 0)
        return;
    const SquareMarks marks = marksFor(size);
    for (const Point tile : tiles) {
        if (!isTileOnMap(tile.x, tile.y))
            continue;
        const Square square = squareOf(view, tile.x, tile.y);
        if (!squareOnImage(square.left, size, mapImage.width()) ||
            !squareOnImage(square.top, size, mapImage.height()))
            continue;
        const TileLook look = lookOf(level, view, tile.x, tile.y);
        if (const auto base = look.base(view.WallColour))
            mapImage.fillRect(square.left, square.top, square.right, square.bottom, *base);
        drawOverBase(look, view, marks, tile.x, tile.y, mapImage);
    }
}

} // namespace dm
