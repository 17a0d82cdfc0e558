#include "surface/terrain_stroke.h"
#include "view/terrain_edits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using dm::Point;

std::vector<std::pair<int, int>> pairs(const std::vector<Point>& tiles) {
    std::vector<std::pair<int, int>> result;
    for (const Point tile : tiles)
        result.emplace_back(tile.x, tile.y);
    return result;
}

using Tiles = std::vector<std::pair<int, int>>;
using TileSet = std::set<std::pair<int, int>>;

TEST(TilesOnLine, WalksFromEndToEndThroughSharedEdges) {
    struct Case {
        Point from;
        Point to;
        Tiles tiles;
    };
    const std::vector<Case> cases = {
        {{3, 3}, {3, 3}, {{3, 3}}},
        {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {{5, 9}, {5, 7}, {{5, 9}, {5, 8}, {5, 7}}},
        // Through the corners of the diagonal the tile beside in x comes first.
        {{0, 0}, {2, 2}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}},
        {{5, 5}, {2, 4}, {{5, 5}, {4, 5}, {3, 5}, {3, 4}, {2, 4}}},
        {{0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 3}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pairs(dm::tilesOnLine(c.from, c.to)), c.tiles)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
}

// Each tile of the walk is one the line passes through, and the next shares an edge with it:
// the square of side 1 around a tile meets the line exactly when the centre's distance across the
// line, times its length, is at most half of |dx| + |dy|.
TEST(TilesOnLine, EveryTileTouchesTheLineAndNoneIsSkipped) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-20, 83);
    for (int run = 0; run < 500; ++run) {
        const Point from{coordinate(random), coordinate(random)};
        const Point to{coordinate(random), coordinate(random)};
        const long long dx = to.x - from.x;
        const long long dy = to.y - from.y;
        const std::vector<Point> tiles = dm::tilesOnLine(from, to);
        ASSERT_EQ(tiles.size(), static_cast<std::size_t>(std::abs(dx) + std::abs(dy) + 1));
        ASSERT_EQ(pairs({tiles.front(), tiles.back()}), pairs({from, to}));
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const long long across = (tiles[i].x - from.x) * dy - (tiles[i].y - from.y) * dx;
            ASSERT_LE(2 * std::abs(across), std::abs(dx) + std::abs(dy))
                << tiles[i].x << "," << tiles[i].y << " on " << from.x << "," << from.y << " -> "
                << to.x << "," << to.y;
            if (i > 0) {
                const Point last = tiles[i - 1];
                ASSERT_EQ(std::abs(tiles[i].x - last.x) + std::abs(tiles[i].y - last.y), 1);
            }
        }
    }
}

TEST(TerrainStroke, FreehandGivesEachTileOfThePathOnceAndOnlyOnTheMap) {
    const dm::LevelBlock level;
    dm::TerrainStroke stroke(level, {10, 10}, false);
    EXPECT_FALSE(stroke.rectangle());
    EXPECT_EQ(pairs(stroke.moveTo({10, 10})), Tiles{}); // the press tile is already touched
    EXPECT_EQ(pairs(stroke.moveTo({13, 10})), (Tiles{{11, 10}, {12, 10}, {13, 10}}));
    EXPECT_EQ(pairs(stroke.moveTo({10, 10})), Tiles{}); // back over touched tiles
    EXPECT_EQ(pairs(stroke.moveTo({10, 12})), (Tiles{{10, 11}, {10, 12}}));
    // A far jump crossing the tiles touched before: only the new ones, in order.
    EXPECT_EQ(pairs(stroke.moveTo({13, 9})), (Tiles{{11, 12}, {11, 11}, {12, 11}, {13, 9}}));
    EXPECT_EQ(stroke.currentTile().x, 13);
    EXPECT_EQ(stroke.pressTile().y, 10);

    // Out over the edge, along outside it and back in.
    dm::TerrainStroke edge(level, {62, 5}, false);
    EXPECT_EQ(pairs(edge.moveTo({66, 5})), (Tiles{{63, 5}}));
    EXPECT_EQ(pairs(edge.moveTo({66, 7})), Tiles{});
    EXPECT_EQ(pairs(edge.moveTo({62, 7})), (Tiles{{63, 7}, {62, 7}}));

    // A press off the map touches nothing; the tiles the path then enters are given.
    dm::TerrainStroke outside(level, {-3, 0}, false);
    EXPECT_EQ(pairs(outside.moveTo({1, 0})), (Tiles{{0, 0}, {1, 0}}));
    EXPECT_EQ(pairs(outside.moveTo({-3, -1})), Tiles{});
}

TEST(TerrainStroke, OverAPathOfMousePositionsTouchesExactlyTheTilesUnderIt) {
    const dm::LevelBlock level;
    // A closed loop with a far jump: every tile it crosses once, the press tile included.
    const std::vector<Point> path = {{20, 20}, {21, 20}, {30, 20}, {30, 25}, {20, 25}, {20, 20}};
    dm::TerrainStroke stroke(level, path.front(), false);
    Tiles touched{{path.front().x, path.front().y}};
    for (std::size_t i = 1; i < path.size(); ++i)
        for (const auto& tile : pairs(stroke.moveTo(path[i])))
            touched.push_back(tile);
    TileSet expected;
    for (int x = 20; x <= 30; ++x) {
        expected.insert({x, 20});
        expected.insert({x, 25});
    }
    for (int y = 20; y <= 25; ++y) {
        expected.insert({20, y});
        expected.insert({30, y});
    }
    EXPECT_EQ(touched.size(), expected.size()); // none twice
    EXPECT_EQ(TileSet(touched.begin(), touched.end()), expected);
}

TEST(TerrainStroke, RectangleFollowsTheCornerAndIsClippedToTheMap) {
    const dm::LevelBlock level;
    dm::TerrainStroke stroke(level, {60, 2}, true);
    EXPECT_TRUE(stroke.rectangle());
    EXPECT_EQ(pairs(stroke.rectangleTiles()), (Tiles{{60, 2}}));
    EXPECT_EQ(pairs(stroke.moveTo({58, 4})), Tiles{});
    EXPECT_EQ(
        pairs(stroke.rectangleTiles()),
        (Tiles{{58, 2}, {59, 2}, {60, 2}, {58, 3}, {59, 3}, {60, 3}, {58, 4}, {59, 4}, {60, 4}}));
    EXPECT_EQ(pairs(stroke.moveTo({70, -3})), Tiles{});
    EXPECT_EQ(stroke.currentTile().x, 70);
    const Tiles clipped = pairs(stroke.rectangleTiles());
    EXPECT_EQ(clipped.size(), 12u); // x 60 … 63, y 0 … 2
    EXPECT_EQ(clipped.front(), (std::pair<int, int>{60, 0}));
    EXPECT_EQ(clipped.back(), (std::pair<int, int>{63, 2}));

    dm::TerrainStroke offMap(level, {-5, 70}, true);
    offMap.moveTo({-1, 64});
    EXPECT_TRUE(offMap.rectangleTiles().empty());
}

TEST(TerrainStroke, CancelPutsBackEveryByteOfThePress) {
    dm::LevelBlock level;
    std::mt19937 random(11);
    for (auto& byte : level.bytes())
        byte = static_cast<std::uint8_t>(random());
    const dm::LevelBlock pressed = level;
    dm::TerrainStroke stroke(level, {4, 4}, false);
    dm::setRamp(level, {4, 4}, 2);
    for (const Point tile : stroke.moveTo({9, 6})) {
        dm::setFloorHeight(level, tile, 7);
        dm::setTileFlags(level, tile, {true, false, true, true});
    }
    level.bytes().back() ^= 0xFF; // whatever else changed goes back too
    ASSERT_NE(level, pressed);
    stroke.cancel(level);
    EXPECT_EQ(level, pressed);
}

} // namespace
