/*
 * Tests drawing a 64 × 64 level onto a surface at 12 pixels a tile. They cover the colour each
 * type and floor height gets, the shape each type takes, the selection ring, object markers,
 * scrolling and clipping. Every render starts from a surface filled with kUntouched, so a pixel
 * still holding it was not drawn. Tile row 63 comes out at the top of the image, and the scroll
 * positions choose the first visible column and row, as tileAt works out.
 */
#include "view/map_renderer.h"
#include "view/tile_colour.h"

#include "render_test_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using dm::Rgb;

using dm::test::blankLevel;
using dm::test::kGrey;
using dm::test::kInvalidType;
using dm::test::kRed;
using dm::test::kUntouched;

// One expected tileColour result; nullopt means the type gets no colour at all.
struct ColourCase {
    std::uint32_t type;
    std::uint32_t height;
    std::optional<Rgb> colour;
};

TEST(TileColour, FollowsTypeAndHeight) {
    // Type 0 takes the given wall colour. Types 1–5 are red 15 with green height × 16, so height 7
    // gives 112. Types 6–9 are blue height × 16 + 15, so height 8 gives 143. Types 10 and up have
    // no colour.
    const std::vector<ColourCase> cases = {
        {0, 0, kGrey},
        {0, 15, kGrey},
        {1, 0, Rgb{15, 0, 0}},
        {1, 15, Rgb{15, 240, 0}},
        {1, 7, Rgb{15, 112, 0}},
        {2, 0, Rgb{15, 0, 0}},
        {3, 9, Rgb{15, 144, 0}},
        {4, 1, Rgb{15, 16, 0}},
        {5, 15, Rgb{15, 240, 0}},
        {6, 0, Rgb{0, 0, 15}},
        {7, 15, Rgb{0, 0, 255}},
        {8, 3, Rgb{0, 0, 63}},
        {9, 8, Rgb{0, 0, 143}},
        {10, 4, std::nullopt},
        {12, 0, std::nullopt},
        {15, 15, std::nullopt},
    };
    for (const ColourCase& c : cases)
        EXPECT_EQ(dm::tileColour(c.type, c.height, kGrey), c.colour) << c.type << "/" << c.height;
}

// The default 384 × 384 fits exactly 32 × 32 squares of 12 pixels.
dm::RgbSurface render(const dm::LevelBlock& level, const dm::MapView& view, int width = 384,
                      int height = 384) {
    dm::RgbSurface image(width, height, kUntouched);
    dm::renderMap(level, view, image);
    return image;
}

// Checks every pixel of the image: inside the 12 × 12 square at (left, top) against `inside`
// (given the pixel's offsets in the square), everywhere else that it kept its old colour.
void expectOnlySquare(const dm::RgbSurface& image, int left, int top,
                      const std::function<Rgb(int, int)>& inside) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int dx = x - left;
            const int dy = y - top;
            // A square is 12 pixels wide, the size a default view draws.
            const bool inSquare = dx >= 0 && dx < 12 && dy >= 0 && dy < 12;
            ASSERT_EQ(image.pixel(x, y), inSquare ? inside(dx, dy) : kUntouched)
                << "pixel " << x << "," << y;
        }
}

struct ShapeCase {
    std::uint32_t type;
    std::function<bool(int, int)> open; // whether a pixel of the square shows the tile colour
};

TEST(RenderMap, DrawsEveryTileTypeAsItsShapeInItsColour) {
    // Every type that is not a diagonal fills its whole square.
    const auto full = [](int, int) { return true; };
    const std::vector<ShapeCase> cases = {
        {0, full},
        {1, full},
        {2, [](int x, int y) { return x + y >= 11; }}, // open SE: lower right
        {3, [](int x, int y) { return y >= x; }},      // open SW: lower left
        {4, [](int x, int y) { return x >= y; }},      // open NE: upper right
        {5, [](int x, int y) { return x + y <= 11; }}, // open NW: upper left
        {6, full},
        {7, full},
        {8, full},
        {9, full},
    };
    dm::MapView view;
    view.WallColour = kGrey; // tells the closed half apart from dark open ground
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.type);
        dm::LevelBlock level = blankLevel();
        // Tile (5, 60): column 5, row 3.
        level.setTile(5, 60, dm::TileWord::TileType, c.type);
        level.setTile(5, 60, dm::TileWord::FloorHeight, 9);
        const Rgb colour = *dm::tileColour(c.type, 9, kGrey);
        // Tile (5, 60) sits in column 5 and row 63 − 60 = 3, so its square starts at pixel (60,
        // 36).
        expectOnlySquare(render(level, view), 60, 36,
                         [&](int x, int y) { return c.open(x, y) ? colour : kGrey; });
    }
}

TEST(RenderMap, ShowsHeightsZeroAndFifteen) {
    dm::LevelBlock level = blankLevel();
    level.setTile(0, 63, dm::TileWord::TileType, 1);
    level.setTile(1, 63, dm::TileWord::TileType, 1);
    level.setTile(1, 63, dm::TileWord::FloorHeight, 15);
    level.setTile(2, 63, dm::TileWord::TileType, 7);
    level.setTile(3, 63, dm::TileWord::TileType, 7);
    level.setTile(3, 63, dm::TileWord::FloorHeight, 15);
    const dm::RgbSurface image = render(level, dm::MapView{});
    // Tiles (0…3, 63) sit in the top row at x = 0, 12, 24 and 36, and each check looks near the
    // middle of one. Height 0 gives the darkest shade and height 15 the brightest.
    EXPECT_EQ(image.pixel(5, 5), (Rgb{15, 0, 0}));
    EXPECT_EQ(image.pixel(17, 5), (Rgb{15, 240, 0}));
    EXPECT_EQ(image.pixel(29, 5), (Rgb{0, 0, 15}));
    EXPECT_EQ(image.pixel(41, 5), (Rgb{0, 0, 255}));
}

TEST(RenderMap, LeavesTilesOfTypesTenToFifteenUnpainted) {
    dm::LevelBlock level;
    for (int x = 0; x < dm::kMapSize; ++x)
        for (int y = 0; y < dm::kMapSize; ++y) {
            // Types 10–15 cycle across the map, and heights vary too, so no height makes such a
            // tile drawn.
            level.setTile(x, y, dm::TileWord::TileType, 10 + (x + y) % 6);
            level.setTile(x, y, dm::TileWord::FloorHeight, static_cast<std::uint32_t>(x % 16));
        }
    dm::MapView view;
    view.ObjectMarkers = true; // no tile holds an object
    const dm::RgbSurface image = render(level, view);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), kUntouched) << x << "," << y;
}

// The red ring around a square, and what `inside` says for the rest of it.
std::function<Rgb(int, int)> ringAround(const std::function<Rgb(int, int)>& inside) {
    return [inside](int x, int y) {
        // At 12 pixels the ring is the one-pixel border: offsets 0 and 11 on either axis.
        return (x == 0 || y == 0 || x == 11 || y == 11) ? kRed : inside(x, y);
    };
}

TEST(RenderMap, SelectedTileWithObjectsShowsRingColourAndMarker) {
    dm::LevelBlock level = blankLevel();
    level.setTile(10, 50, dm::TileWord::TileType, 1);
    level.setTile(10, 50, dm::TileWord::FloorHeight, 4);
    // A non-zero FirstObject marks the tile as holding objects, which is what makes a marker
    // appear.
    level.setTile(10, 50, dm::TileWord::FirstObject, 300);
    dm::MapView view;
    view.SelectedTile = {10, 50};
    view.ObjectMarkers = true;
    const Rgb open{15, 64, 0};
    // Column 10, row 13.
    expectOnlySquare(render(level, view), 120, 156, ringAround([&](int x, int y) {
                         // The marker is the central 4 × 4 block, offsets 4 through 7, drawn
                         // inside the ring.
                         const bool marker = x >= 4 && x <= 7 && y >= 4 && y <= 7;
                         return marker ? kRed : open;
                     }));

    view.ObjectMarkers = false;
    // Without markers, the selected tile keeps its ring over its plain colour.
    expectOnlySquare(render(level, view), 120, 156, ringAround([&](int, int) { return open; }));
}

TEST(RenderMap, SelectedDiagonalTileShowsAFullSquareOfItsOpenColour) {
    dm::LevelBlock level = blankLevel();
    level.setTile(0, 0, dm::TileWord::TileType, 3);
    level.setTile(0, 0, dm::TileWord::FloorHeight, 2);
    dm::MapView view;
    view.ScrollRow = 32; // tile (0, 0) is the bottom-left one
    view.SelectedTile = {0, 0};
    // With ScrollRow 32, tile row 0 is screen row 63 − 0 − 32 = 31, which starts at y = 372.
    expectOnlySquare(render(level, view), 0, 372, ringAround([](int, int) {
                         // Type 3 at height 2 is colour (15, 32, 0). Selected, the diagonal fills
                         // its whole square with that colour instead of half.
                         return Rgb{15, 32, 0};
                     }));
}

TEST(RenderMap, SelectedUnpaintedTileShowsOnlyTheRing) {
    dm::LevelBlock level = blankLevel();
    dm::MapView view;
    view.SelectedTile = {1, 62};
    // Tile (1, 62) is column 1 and row 1, at pixel (12, 12). Inside its ring nothing is painted.
    expectOnlySquare(render(level, view), 12, 12, ringAround([](int, int) { return kUntouched; }));
}

// A level with every type and height somewhere, and objects on some tiles.
dm::LevelBlock variedLevel() {
    dm::LevelBlock level;
    for (int x = 0; x < dm::kMapSize; ++x)
        for (int y = 0; y < dm::kMapSize; ++y) {
            // Types 0–9 and heights 0–15 all occur across the map, and FirstObject is 256 + x,
            // never zero, wherever x × y leaves 1 after division by 7.
            level.setTile(x, y, dm::TileWord::TileType, static_cast<std::uint32_t>(x + y) % 10);
            level.setTile(x, y, dm::TileWord::FloorHeight,
                          static_cast<std::uint32_t>(x * 3 + y) % 16);
            if ((x * y) % 7 == 1)
                level.setTile(x, y, dm::TileWord::FirstObject, 256 + static_cast<std::uint32_t>(x));
        }
    return level;
}

TEST(RenderMap, SelectionOutsideTheMapMarksNoTile) {
    const dm::LevelBlock level = variedLevel();
    const dm::RgbSurface unselected = render(level, dm::MapView{});
    // Each of these selections has one coordinate outside 0…63.
    const std::vector<dm::Point> outside = {{-1, -1}, {-1, 10}, {10, 64}, {64, 63}, {0, -1}};
    for (const dm::Point& selected : outside) {
        dm::MapView view;
        view.SelectedTile = selected;
        const dm::RgbSurface image = render(level, view);
        // A selection off the map must leave the render word for word as it is with no selection.
        EXPECT_TRUE(
            std::equal(image.words().begin(), image.words().end(), unselected.words().begin()))
            << selected.x << "," << selected.y;
    }
}

TEST(RenderMap, MarksOnlyTilesWithObjectsAndOnlyWhenMarkersAreOn) {
    dm::LevelBlock level = blankLevel();
    level.setTile(0, 63, dm::TileWord::TileType, 1);
    level.setTile(1, 63, dm::TileWord::TileType, 1);
    level.setTile(1, 63, dm::TileWord::FirstObject, 1);
    // Bits next to FirstObject do not make a marker.
    level.setTile(0, 63, dm::TileWord::DoorBit, 1);
    level.bytes()[dm::tileOffset(0, 63) + 2] = 0x3F;
    dm::MapView view;
    view.ObjectMarkers = true;
    const dm::RgbSurface on = render(level, view);
    EXPECT_EQ(on.pixel(5, 5), (Rgb{15, 0, 0}));
    // The marker of tile (1, 63) spans x 16…19 and y 4…7. Pixels 15 and 20 just outside it keep
    // the tile colour.
    EXPECT_EQ(on.pixel(12 + 4, 4), kRed);
    EXPECT_EQ(on.pixel(12 + 7, 7), kRed);
    EXPECT_EQ(on.pixel(12 + 8, 7), (Rgb{15, 0, 0}));
    EXPECT_EQ(on.pixel(12 + 3, 4), (Rgb{15, 0, 0}));
    view.ObjectMarkers = false;
    EXPECT_EQ(render(level, view).pixel(12 + 5, 5), (Rgb{15, 0, 0}));
}

// The tile whose square covers pixel (px, py) under the view's scroll positions.
dm::Point tileAt(const dm::MapView& view, int px, int py) {
    // Screen rows count down the map: with no scroll, pixel row 0 shows tile row 63, and with
    // ScrollRow 32 it shows row 31.
    return {px / 12 + view.ScrollColumn, 63 - (py / 12 + view.ScrollRow)};
}

TEST(RenderMap, ScrollPositionsChooseTheVisibleTiles) {
    const dm::LevelBlock level = variedLevel();
    for (const dm::Point scroll : {dm::Point{0, 0}, dm::Point{32, 32}}) {
        SCOPED_TRACE(testing::Message() << "scroll " << scroll.x << "," << scroll.y);
        dm::MapView view;
        view.ScrollColumn = scroll.x;
        view.ScrollRow = scroll.y;
        const dm::RgbSurface image = render(level, view);
        // Each square shows its tile's colour in a corner of its open part: (11, 11) for every
        // shape but the NW diagonal, whose open half holds (0, 0).
        for (int row = 0; row < 32; ++row)
            for (int column = 0; column < 32; ++column) {
                // With scroll (32, 32), the top-left square shows tile (32, 31).
                const dm::Point tile = tileAt(view, column * 12, row * 12);
                const Rgb colour = *dm::tileColour(
                    level.tile(tile.x, tile.y, dm::TileWord::TileType),
                    level.tile(tile.x, tile.y, dm::TileWord::FloorHeight), view.WallColour);
                const std::uint32_t type = level.tile(tile.x, tile.y, dm::TileWord::TileType);
                // A NW diagonal opens where x + y ≤ 11, so (11, 11) is closed and (0, 0) is open.
                // For the other diagonals and the full shapes (11, 11) is open. Type 0 shows the
                // wall colour over the whole square.
                const int corner = type == 5 ? 0 : 11;
                ASSERT_EQ(image.pixel(column * 12 + corner, row * 12 + corner), colour)
                    << "tile " << tile.x << "," << tile.y;
            }
    }
}

TEST(RenderMap, LeavesPixelsWhereNoTileFallsAndClipsAtTheImageEdge) {
    dm::LevelBlock level; // all solid, as before any level is loaded
    dm::MapView view;
    // Scroll column 40 leaves columns 40…63, which is 24 columns. Scroll row 35 leaves map rows 28
    // down to 0, which is 29 rows.
    view.ScrollColumn = 40;
    view.ScrollRow = 35;
    const dm::RgbSurface image = render(level, view, 390, 390);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Columns 0 … 23 and rows 0 … 28 hold tiles; the rest of the image keeps its pixels.
            const bool tile = x < 24 * 12 && y < 29 * 12;
            // With the default view, solid tiles come out in kBlackWallColour.
            ASSERT_EQ(image.pixel(x, y), tile ? dm::kBlackWallColour : kUntouched) << x << "," << y;
        }

    // An image that ends inside a square keeps the visible part of it.
    level.setTile(1, 63, dm::TileWord::TileType, 5);
    level.setTile(1, 63, dm::TileWord::FloorHeight, 15);
    // The 17 × 5 image shows x 12…16 of tile (1, 63)'s square. Those offsets 0…4 on both axes sum
    // to at most 8, well inside the NW open half where x + y ≤ 11.
    const dm::RgbSurface small = render(level, dm::MapView{}, 17, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 17; ++x)
            EXPECT_EQ(small.pixel(x, y), (x < 12 ? dm::kBlackWallColour : Rgb{15, 240, 0}))
                << x << "," << y;
}

} // namespace
