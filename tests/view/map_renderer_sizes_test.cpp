// The map at tile sizes other than 12: every mark scales with the square, a mark the square has no
// room for is left out, and redrawing only the changed tiles gives the pixels of a whole render.

#include "view/map_renderer.h"
#include "view/tile_colour.h"

#include "render_test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

using dm::Point;
using dm::Rgb;
using dm::TileWord;

using dm::test::blankLevel;
using dm::test::kGrey;
using dm::test::kRed;
using dm::test::kUntouched;

// How the marks of a square of `size` pixels come out.
struct SizeCase {
    int size;
    int ring;        // width of the selection ring
    int markerFirst; // the marker's first and last pixel along each side; −1 when left out
    int markerLast;
    bool diagonals; // whether a diagonal shows its open half
};

const std::vector<SizeCase> kSizeCases = {
    {4, 1, -1, -1, true}, // the marker would fill all of a selected tile inside its ring
    {6, 1, 2, 3, true},
    {8, 1, 2, 5, true},
    {12, 1, 4, 7, true},
    {16, 1, 5, 10, true},
    {24, 2, 8, 15, true},
    {32, 2, 10, 21, true},
    {48, 4, 16, 31, true},
    // Sizes a high-density screen can give.
    {18, 1, 6, 11, true},
    {96, 8, 32, 63, true},
    // Below the listed sizes the diagonal's open half and the marker are left out.
    {5, 1, -1, -1, true},
    {3, 1, -1, -1, false},
    {2, 1, -1, -1, false},
};

// Renders tile (2, 61) alone, at column 2 and row 2 of an image of 4 × 4 squares, and checks
// every pixel: inside its square against `inside`, elsewhere that it kept its old colour.
void expectTileAlone(const dm::LevelBlock& level, const dm::MapView& view,
                     const std::function<Rgb(int, int)>& inside) {
    const int size = view.TileSize;
    dm::RgbSurface image(4 * size, 4 * size, kUntouched);
    dm::renderMap(level, view, image);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int dx = x - 2 * size;
            const int dy = y - 2 * size;
            const bool inSquare = dx >= 0 && dx < size && dy >= 0 && dy < size;
            ASSERT_EQ(image.pixel(x, y), inSquare ? inside(dx, dy) : kUntouched)
                << "pixel " << dx << "," << dy << " of the square";
        }
}

TEST(RenderMapSizes, DiagonalsScaleTheirOpenHalfOrShowTheWallWhenTooSmall) {
    for (const SizeCase& c : kSizeCases)
        for (std::uint32_t type = 2; type <= 5; ++type) {
            SCOPED_TRACE(testing::Message() << "size " << c.size << " type " << type);
            dm::LevelBlock level = blankLevel();
            level.setTile(2, 61, TileWord::TileType, type);
            level.setTile(2, 61, TileWord::FloorHeight, 9);
            dm::MapView view;
            view.TileSize = c.size;
            view.WallColour = kGrey;
            const Rgb open = *dm::tileColour(type, 9, kGrey);
            const int last = c.size - 1;
            expectTileAlone(level, view, [&](int x, int y) {
                const bool openHalf = type == 2   ? x + y >= last
                                      : type == 3 ? y >= x
                                      : type == 4 ? x >= y
                                                  : x + y <= last;
                return c.diagonals && openHalf ? open : kGrey;
            });
        }
}

TEST(RenderMapSizes, RingAndMarkerScaleWithTheSquare) {
    for (const SizeCase& c : kSizeCases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size);
        dm::LevelBlock level = blankLevel();
        level.setTile(2, 61, TileWord::TileType, 1);
        level.setTile(2, 61, TileWord::FloorHeight, 4);
        level.setTile(2, 61, TileWord::FirstObject, 300);
        dm::MapView view;
        view.TileSize = c.size;
        view.SelectedTile = {2, 61};
        view.ObjectMarkers = true;
        const Rgb open{15, 64, 0};
        const auto onMarker = [&](int x, int y) {
            const auto within = [&](int v) { return v >= c.markerFirst && v <= c.markerLast; };
            return c.markerFirst >= 0 && within(x) && within(y);
        };
        const auto onRing = [&](int x, int y) {
            return std::min({x, y, c.size - 1 - x, c.size - 1 - y}) < c.ring;
        };
        expectTileAlone(level, view,
                        [&](int x, int y) { return onRing(x, y) || onMarker(x, y) ? kRed : open; });

        // Unselected, the marker alone; selected without markers and unpainted, the ring alone.
        view.SelectedTile = {-1, -1};
        expectTileAlone(level, view, [&](int x, int y) { return onMarker(x, y) ? kRed : open; });
        level.setTile(2, 61, TileWord::TileType, 11);
        view.SelectedTile = {2, 61};
        view.ObjectMarkers = false;
        expectTileAlone(level, view,
                        [&](int x, int y) { return onRing(x, y) ? kRed : kUntouched; });
    }
}

// A random level with every type, height and flag, and objects on some tiles.
dm::LevelBlock randomLevel(std::mt19937& random) {
    dm::LevelBlock level;
    for (int x = 0; x < dm::kMapSize; ++x)
        for (int y = 0; y < dm::kMapSize; ++y) {
            level.setTile(x, y, {0, 4, 0, 32}, static_cast<std::uint32_t>(random()));
            if (random() % 3 != 0)
                level.setTile(x, y, TileWord::FirstObject, 0);
        }
    return level;
}

// Changes some tiles' words and perhaps the selection; returns every tile that changed.
std::vector<Point> editRandomTiles(dm::LevelBlock& level, dm::MapView& view, std::mt19937& random) {
    std::vector<Point> changed;
    const int edits = static_cast<int>(random() % 40);
    for (int i = 0; i < edits; ++i) {
        const Point tile{static_cast<int>(random() % 64), static_cast<int>(random() % 64)};
        level.setTile(tile.x, tile.y, {0, 4, 0, 32}, static_cast<std::uint32_t>(random()));
        changed.push_back(tile);
    }
    if (random() % 2 == 0) {
        changed.push_back(view.SelectedTile);
        view.SelectedTile = {static_cast<int>(random() % 70) - 3,
                             static_cast<int>(random() % 70) - 3};
        changed.push_back(view.SelectedTile);
    }
    return changed;
}

TEST(RenderMapTiles, RedrawingTheChangedTilesGivesTheWholeRender) {
    std::mt19937 random(26);
    const std::vector<int> sizes = {4, 6, 8, 12, 16, 24, 32, 48, 18, 5};
    for (int run = 0; run < 60; ++run) {
        dm::LevelBlock level = randomLevel(random);
        dm::MapView view;
        view.TileSize = sizes[static_cast<std::size_t>(run) % sizes.size()];
        view.ScrollColumn = static_cast<int>(random() % 70);
        view.ScrollRow = static_cast<int>(random() % 70);
        view.ObjectMarkers = random() % 4 != 0;
        view.WallColour = random() % 2 == 0 ? kGrey : dm::kBlackWallColour;
        view.SelectedTile = {static_cast<int>(random() % 64), static_cast<int>(random() % 64)};
        SCOPED_TRACE(testing::Message() << "run " << run << " size " << view.TileSize << " scroll "
                                        << view.ScrollColumn << "," << view.ScrollRow);
        dm::RgbSurface whole(static_cast<int>(100 + random() % 700),
                             static_cast<int>(100 + random() % 500), kUntouched);
        dm::renderMap(level, view, whole);
        dm::RgbSurface partial = whole;

        const std::vector<Point> changed = editRandomTiles(level, view, random);
        dm::renderMap(level, view, whole);
        dm::renderMapTiles(level, view, partial, changed);
        ASSERT_TRUE(std::ranges::equal(whole.words(), partial.words()));
    }
}

TEST(RenderMapTiles, SkipsTilesOffTheMapAndLeavesTheRestAlone) {
    dm::LevelBlock level = blankLevel();
    level.setTile(0, 63, TileWord::TileType, 1);
    level.setTile(1, 63, TileWord::TileType, 1);
    dm::MapView view;
    view.TileSize = 8;
    dm::RgbSurface image(64, 64, kUntouched);
    const Rgb kOpenAtZero{15, 0, 0};
    dm::renderMapTiles(level, view, image, {{1, 63}, {-1, 63}, {64, 0}, {0, 64}});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool square = x >= 8 && x < 16 && y < 8;
            ASSERT_EQ(image.pixel(x, y), square ? kOpenAtZero : kUntouched) << x << "," << y;
        }
}

} // namespace
