#include "map_renderer.h"

#include "tile_colour.h"

#include <array>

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

// A red ring around the tile colour. A tile without a colour keeps its inside untouched.
void drawSelection(RgbSurface& image, const Square& s, const std::optional<Rgb>& colour) {
    image.frameRect(s.left, s.top, s.left + s.last, s.top + s.last, kRed);
    if (colour)
        image.fillRect(s.left + 1, s.top + 1, s.left + s.last - 1, s.top + s.last - 1, *colour);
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
    return {(x - view.ScrollColumn) * size, (kMapSize - 1 - y - view.ScrollRow) * size, size - 1};
}

// What is drawn on top of the square's base fill: the open half, the selection, the marker.
void drawOverBase(const TileLook& look, const MapView& view, int x, int y, RgbSurface& image) {
    const Square square = squareOf(view, x, y);
    if (look.colour && look.diagonal())
        fillOpenHalf(image, square, look.type, *look.colour);
    if (x == view.SelectedTile.x && y == view.SelectedTile.y)
        drawSelection(image, square, look.colour);
    if (view.ObjectMarkers && look.holdsObjects) {
        const int margin = view.TileSize / 3;
        image.fillRect(square.left + margin, square.top + margin,
                       square.left + view.TileSize - margin - 1,
                       square.top + view.TileSize - margin - 1, kRed);
    }
}

void drawTile(const LevelBlock& level, const MapView& view, int x, int y, RgbSurface& image) {
    const TileLook look = lookOf(level, view, x, y);
    const Square square = squareOf(view, x, y);
    if (const auto base = look.base(view.WallColour))
        image.fillRect(square.left, square.top, square.left + square.last, square.top + square.last,
                       *base);
    drawOverBase(look, view, x, y, image);
}

// Whether any of the tile's square falls on the image. A square that does not draws nothing, so
// skipping it changes no pixel.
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
    if (size <= 0) {
        for (int x = 0; x < kMapSize; ++x)
            for (int y = 0; y < kMapSize; ++y)
                drawTile(level, view, x, y, mapImage);
        return;
    }
    std::array<TileLook, kMapSize> looks;
    for (int y = kMapSize - 1; y >= 0; --y) {
        const int top = (kMapSize - 1 - y - view.ScrollRow) * size;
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
            const int left = (x - view.ScrollColumn) * size;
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
            if (squareOnImage((x - view.ScrollColumn) * size, size, mapImage.width()))
                drawOverBase(looks[x], view, x, y, mapImage);
    }
}

} // namespace dm
