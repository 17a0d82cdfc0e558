#include "surface/map_scroll.h"
#include "surface/zoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using dm::Point;
using dm::ScrollPosition;
using dm::ScrollRanges;

TEST(Zoom, StepsThroughTheListedSizesAndStaysAtTheEnds) {
    struct Case {
        int size;
        int in;
        int out;
    };
    const std::vector<Case> cases = {
        {4, 6, 4},
        {6, 8, 4},
        {8, 12, 6},
        {12, 16, 8},
        {16, 24, 12},
        {24, 32, 16},
        {32, 48, 24},
        {48, 48, 32},
        // Sizes off the list go to the nearest listed one in the step's direction.
        {10, 12, 8},
        {2, 4, 4},
        {100, 48, 48},
        {47, 48, 32},
        {5, 6, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dm::zoomedIn(c.size), c.in) << c.size;
        EXPECT_EQ(dm::zoomedOut(c.size), c.out) << c.size;
    }
}

TEST(Zoom, FitLevelTakesTheLargestSizeAtWhichAllTilesFitBothSides) {
    struct Case {
        int width;
        int height;
        int size;
    };
    const std::vector<Case> cases = {
        {384, 384, 6}, // the design size: 8 pixels would need 512
        {511, 2000, 6},   {512, 512, 8},    {1600, 1000, 12}, {1000, 1600, 12}, {1024, 1024, 16},
        {3072, 3072, 48}, {5000, 5000, 48}, {255, 255, 4}, // nothing fits: the smallest
        {0, 0, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dm::fitLevelTileSize(c.width, c.height), c.size) << c.width << "x" << c.height;
}

TEST(MapScroll, RangesAreSixtyFourLessTheWholeTilesThatFit) {
    struct Case {
        int width;
        int height;
        int size;
        int columnsLast;
        int rowsLast;
    };
    const std::vector<Case> cases = {
        {384, 384, 12, 32, 32}, // the design size: 0 … 32 as the fixed window has it
        {383, 395, 12, 33, 32}, // a pixel short of 32 tiles; 11 spare pixels do not count
        {1600, 1000, 12, 0, 0}, // everything fits
        {1600, 1000, 48, 31, 44}, {600, 460, 8, 0, 7}, {384, 384, 4, 0, 0},
        {0, 0, 16, 64, 64},       {-5, 30, 4, 64, 57}, // a collapsed area
    };
    for (const Case& c : cases) {
        const ScrollRanges ranges = dm::scrollRangesFor(c.width, c.height, c.size);
        EXPECT_EQ(ranges.columnsLast, c.columnsLast) << c.width << "x" << c.height << "@" << c.size;
        EXPECT_EQ(ranges.rowsLast, c.rowsLast) << c.width << "x" << c.height << "@" << c.size;
    }
    EXPECT_EQ(dm::clampedScroll({40, -3}, {32, 32}), (ScrollPosition{32, 0}));
    EXPECT_EQ(dm::clampedScroll({5, 7}, {32, 32}), (ScrollPosition{5, 7}));
}

TEST(MapScroll, TileAtAreaPositionTruncatesTowardZeroAtEverySize) {
    struct Case {
        Point pixel;
        ScrollPosition scroll;
        int size;
        Point tile;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {0, 0}, 12, {0, 63}},
        {{11, 11}, {0, 0}, 12, {0, 63}},
        {{12, 12}, {0, 0}, 12, {1, 62}},
        {{-11, -5}, {0, 0}, 12, {0, 63}}, // less than a tile outside still counts as the first
        {{-12, 0}, {0, 0}, 12, {-1, 63}},
        {{47, 48}, {3, 10}, 48, {3, 52}},
        {{-47, 0}, {0, 0}, 48, {0, 63}},
        {{-49, 0}, {0, 0}, 48, {-1, 63}},
        {{255, 3}, {0, 60}, 4, {63, 3}},
    };
    for (const Case& c : cases) {
        const Point tile = dm::tileAtAreaPosition(c.pixel, c.scroll, c.size);
        EXPECT_EQ(tile.x, c.tile.x) << c.pixel.x << "," << c.pixel.y << "@" << c.size;
        EXPECT_EQ(tile.y, c.tile.y) << c.pixel.x << "," << c.pixel.y << "@" << c.size;
    }
}

// For every pair of sizes and many pointers and positions, the tile under the pointer stays
// under it, except along an axis where the new position is at an end of its range.
TEST(MapScroll, ZoomKeepsTheTileUnderThePointerAsFarAsTheRangesAllow) {
    constexpr int kWidth = 700;
    constexpr int kHeight = 500;
    for (const int oldSize : dm::kTileSizes)
        for (const int newSize : dm::kTileSizes) {
            const ScrollRanges oldRanges = dm::scrollRangesFor(kWidth, kHeight, oldSize);
            const ScrollRanges newRanges = dm::scrollRangesFor(kWidth, kHeight, newSize);
            for (const Point pointer :
                 {Point{0, 0}, Point{350, 250}, Point{699, 1}, Point{13, 499}})
                for (const ScrollPosition before :
                     {ScrollPosition{0, 0}, ScrollPosition{oldRanges.columnsLast / 2, 3},
                      ScrollPosition{oldRanges.columnsLast, oldRanges.rowsLast}}) {
                    SCOPED_TRACE(testing::Message()
                                 << oldSize << "->" << newSize << " pointer " << pointer.x << ","
                                 << pointer.y << " from " << before.column << "," << before.row);
                    const ScrollPosition after =
                        dm::anchoredZoom(pointer, before, oldSize, newSize, newRanges);
                    EXPECT_EQ(after, dm::clampedScroll(after, newRanges));
                    const Point was = dm::tileAtAreaPosition(pointer, before, oldSize);
                    const Point is = dm::tileAtAreaPosition(pointer, after, newSize);
                    if (was.x != is.x) {
                        EXPECT_TRUE(after.column == 0 || after.column == newRanges.columnsLast);
                    }
                    if (was.y != is.y) {
                        EXPECT_TRUE(after.row == 0 || after.row == newRanges.rowsLast);
                    }
                }
        }

    // From 16 pixels up the map is larger than the area, so a pointer on the middle tile keeps
    // it at every step.
    for (const int oldSize : {16, 24, 32, 48})
        for (const int newSize : {16, 24, 32, 48}) {
            const Point pointer{350, 250};
            const ScrollPosition before{32 - pointer.x / oldSize, 31 - pointer.y / oldSize};
            const ScrollPosition after = dm::anchoredZoom(
                pointer, before, oldSize, newSize, dm::scrollRangesFor(kWidth, kHeight, newSize));
            const Point tile = dm::tileAtAreaPosition(pointer, after, newSize);
            EXPECT_EQ(tile.x, 32) << oldSize << "->" << newSize;
            EXPECT_EQ(tile.y, 32) << oldSize << "->" << newSize;
        }

    // Zooming in from 12 to 24 with the pointer on tile (18, 39).
    const ScrollPosition after = dm::anchoredZoom({100, 50}, {10, 20}, 12, 24, {40, 40});
    EXPECT_EQ(after, (ScrollPosition{14, 22}));
    // Zooming out with the pointer far right: the tile would need a position before the first.
    EXPECT_EQ(dm::anchoredZoom({690, 10}, {40, 0}, 48, 8, dm::scrollRangesFor(kWidth, kHeight, 8)),
              (ScrollPosition{0, 0}));
}

TEST(MapScroll, ScrolledToShowMovesAsLittleAsBringsTheWholeTileIntoView) {
    struct Case {
        Point tile;
        ScrollPosition before;
        int width;
        int height;
        int size;
        ScrollPosition after;
    };
    const std::vector<Case> cases = {
        {{10, 50}, {0, 0}, 384, 384, 12, {0, 0}},   // already in view
        {{40, 63}, {0, 0}, 384, 384, 12, {9, 0}},   // right of the view: it becomes the last column
        {{5, 10}, {0, 0}, 384, 384, 12, {0, 22}},   // below: the last row (row 53 of 64)
        {{2, 63}, {10, 5}, 384, 384, 12, {2, 0}},   // left and above: the first column and row
        {{31, 32}, {0, 0}, 390, 390, 12, {0, 0}},   // the last whole tile
        {{32, 31}, {0, 0}, 390, 390, 12, {1, 1}},   // partly visible counts as hidden
        {{63, 0}, {0, 0}, 100, 100, 48, {62, 62}},  // two tiles fit
        {{5, 60}, {0, 0}, 10, 10, 12, {5, 3}},      // not even one fits: its corner comes first
        {{10, 50}, {40, 40}, 768, 768, 12, {0, 0}}, // a position beyond the ranges is brought back
        {{64, 10}, {7, 8}, 384, 384, 12, {7, 8}},   // off the map: no change
        {{-1, -1}, {40, 40}, 384, 384, 12, {32, 32}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dm::scrolledToShow(c.tile, c.before, c.width, c.height, c.size), c.after)
            << c.tile.x << "," << c.tile.y;
    }
}

// Wherever the scroll starts, the tile ends up wholly inside the area: its square's first and
// last pixel both map back to it.
TEST(MapScroll, ScrolledToShowBringsEveryTileIntoViewAtEverySize) {
    constexpr int kWidth = 530;
    constexpr int kHeight = 290;
    for (const int size : dm::kTileSizes)
        for (int x = 0; x < 64; x += 9)
            for (int y = 0; y < 64; y += 7)
                for (const ScrollPosition before : {ScrollPosition{0, 0}, ScrollPosition{64, 64}}) {
                    const ScrollPosition after =
                        dm::scrolledToShow({x, y}, before, kWidth, kHeight, size);
                    const int left = (x - after.column) * size;
                    const int top = (63 - y - after.row) * size;
                    ASSERT_GE(left, 0) << size << ": " << x << "," << y;
                    ASSERT_GE(top, 0) << size << ": " << x << "," << y;
                    ASSERT_LE(left + size, kWidth) << size << ": " << x << "," << y;
                    ASSERT_LE(top + size, kHeight) << size << ": " << x << "," << y;
                    const Point corner =
                        dm::tileAtAreaPosition({left + size - 1, top}, after, size);
                    ASSERT_EQ(corner.x, x);
                    ASSERT_EQ(corner.y, y);
                }
}

} // namespace
