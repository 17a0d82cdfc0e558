#include "map_renderer.h"

#include "tile_colour.h"

namespace dm {
namespace {

constexpr Rgb kRed{255, 0, 0};

struct Square {
    int left;
    int top;
    int last; // offset of the right and bottom edges: TileSize − 1
};

// The open half of a diagonal tile, types 2 … 5 (SE, SW, NE, NW).
void fillOpenHalf(RgbSurface& image, const Square& s, std::uint32_t tileType, Rgb colour) {
    const int l = s.left;
    const int t = s.top;
    const int r = l + s.last;
    const int b = t + s.last;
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

void drawShape(RgbSurface& image, const Square& s, std::uint32_t tileType, Rgb colour,
               Rgb wallColour) {
    const bool diagonal = tileType >= 2 && tileType <= 5;
    image.fillRect(s.left, s.top, s.left + s.last, s.top + s.last, diagonal ? wallColour : colour);
    if (diagonal)
        fillOpenHalf(image, s, tileType, colour);
}

// A red ring around the tile colour. A tile without a colour keeps its inside untouched.
void drawSelection(RgbSurface& image, const Square& s, const std::optional<Rgb>& colour) {
    image.frameRect(s.left, s.top, s.left + s.last, s.top + s.last, kRed);
    if (colour)
        image.fillRect(s.left + 1, s.top + 1, s.left + s.last - 1, s.top + s.last - 1, *colour);
}

void drawTile(const LevelBlock& level, const MapView& view, int x, int y, RgbSurface& image) {
    const int size = view.TileSize;
    const Square square{(x - view.ScrollColumn) * size, (kMapSize - 1 - y - view.ScrollRow) * size,
                        size - 1};
    // Read straight from the block: the tile is on the map.
    const auto field = [&level, x, y](BitField f) {
        return readField(level.bytes(), tileOffset(x, y), f);
    };
    const std::uint32_t tileType = field(TileWord::TileType);
    const auto colour = tileColour(tileType, field(TileWord::FloorHeight), view.WallColour);
    if (colour)
        drawShape(image, square, tileType, *colour, view.WallColour);
    if (x == view.SelectedTile.x && y == view.SelectedTile.y)
        drawSelection(image, square, colour);
    if (view.ObjectMarkers && field(TileWord::FirstObject) > 0) {
        const int margin = size / 3;
        image.fillRect(square.left + margin, square.top + margin, square.left + size - margin - 1,
                       square.top + size - margin - 1, kRed);
    }
}

// Whether any of the tile's square falls on the image. A square that does not draws nothing, so
// skipping it changes no pixel.
bool squareOnImage(int first, int size, int imageSide) {
    return first < imageSide && first + size > 0;
}

} // namespace

// Every tile draws inside its own square only, and squares of a positive size never overlap, so
// the tiles may go in any order: row by row, which writes the image in the order it lies in
// memory, and only those on the image.
void renderMap(const LevelBlock& level, const MapView& view, RgbSurface& mapImage) {
    const int size = view.TileSize;
    if (size <= 0) {
        for (int x = 0; x < kMapSize; ++x)
            for (int y = 0; y < kMapSize; ++y)
                drawTile(level, view, x, y, mapImage);
        return;
    }
    for (int y = kMapSize - 1; y >= 0; --y) {
        if (!squareOnImage((kMapSize - 1 - y - view.ScrollRow) * size, size, mapImage.height()))
            continue;
        for (int x = 0; x < kMapSize; ++x)
            if (squareOnImage((x - view.ScrollColumn) * size, size, mapImage.width()))
                drawTile(level, view, x, y, mapImage);
    }
}

} // namespace dm
