#include "uicore/rgb_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr dm::Rgb Red{255, 0, 0};
constexpr dm::Rgb Green{0, 200, 0};

TEST(RgbSurface, StoresPixelsAsRgb32WordsAndIgnoresPixelsOutside) {
    dm::RgbSurface surface(3, 2, Green);
    surface.setPixel(2, 1, {0x12, 0x34, 0x56});
    surface.setPixel(3, 0, Red);
    surface.setPixel(-1, 0, Red);
    EXPECT_EQ(surface.words()[5], 0xFF123456u);
    EXPECT_EQ(surface.pixel(2, 1), (dm::Rgb{0x12, 0x34, 0x56}));
    EXPECT_EQ(surface.pixel(0, 0), Green);
    EXPECT_EQ(surface.pixel(3, 0), dm::Rgb{}); // outside reads black
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(surface.words()[i], 0xFF00C800u) << i;
}

// Compares every pixel of a surface with what `expectRed` says it should be.
void expectRedWhere(const dm::RgbSurface& surface, const std::function<bool(int, int)>& expectRed) {
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            EXPECT_EQ(surface.pixel(x, y), expectRed(x, y) ? Red : Green) << x << "," << y;
}

TEST(RgbSurface, RectanglesIncludeBothCornersAndClip) {
    dm::RgbSurface surface(8, 8, Green);
    surface.fillRect(6, 6, 20, 20, Red); // runs off the bottom right
    surface.fillRect(-5, -5, 0, 1, Red); // runs off the top left
    surface.fillRect(30, 0, 40, 7, Red); // wholly outside
    expectRedWhere(surface, [](int x, int y) { return (x >= 6 && y >= 6) || (x == 0 && y <= 1); });
}

TEST(RgbSurface, FrameRectDrawsOnlyTheRing) {
    dm::RgbSurface surface(8, 8, Green);
    surface.frameRect(1, 2, 5, 7, Red);
    expectRedWhere(surface, [](int x, int y) {
        const bool inBox = x >= 1 && x <= 5 && y >= 2 && y <= 7;
        return inBox && (x == 1 || x == 5 || y == 2 || y == 7);
    });
}

TEST(RgbSurface, FrameRectPartlyOutsideKeepsItsVisibleEdges) {
    dm::RgbSurface surface(8, 8, Green);
    surface.frameRect(0, 4, 6, 10, Red); // bottom edge below the surface
    expectRedWhere(surface,
                   [](int x, int y) { return y >= 4 && x <= 6 && (y == 4 || x == 0 || x == 6); });
}

struct TriangleCase {
    dm::Point a, b, c;
    std::function<bool(int, int)> covered; // pixels of a 12 x 12 square at (2, 3)
};

TEST(RgbSurface, TrianglesCoverTheirEdgesAndInside) {
    // The four half squares of a 12-pixel tile, each with its diagonal.
    const int L = 2, T = 3;
    const std::vector<TriangleCase> cases = {
        {{L, T + 11}, {L + 11, T + 11}, {L + 11, T}, [](int x, int y) { return x + y >= 11; }},
        {{L, T}, {L, T + 11}, {L + 11, T + 11}, [](int x, int y) { return y >= x; }},
        {{L, T}, {L + 11, T}, {L + 11, T + 11}, [](int x, int y) { return x >= y; }},
        {{L, T + 11}, {L, T}, {L + 11, T}, [](int x, int y) { return x + y <= 11; }},
    };
    for (const TriangleCase& triangle : cases) {
        dm::RgbSurface surface(16, 16, Green);
        surface.fillTriangle(triangle.a, triangle.b, triangle.c, Red);
        expectRedWhere(surface, [&](int x, int y) {
            const bool inSquare = x >= L && x <= L + 11 && y >= T && y <= T + 11;
            return inSquare && triangle.covered(x - L, y - T);
        });
    }
}

// Row spans must cover exactly the pixels the side test accepts, for any shape of triangle: steep,
// flat, obtuse, either winding, degenerate, and partly off the surface.
TEST(RgbSurface, TriangleSidesCoverExactlyThePixelsOnTheInnerSideOfAllEdges) {
    const auto side = [](dm::Point a, dm::Point b, int x, int y) {
        return static_cast<long long>(b.x - a.x) * (y - a.y) -
               static_cast<long long>(b.y - a.y) * (x - a.x);
    };
    const std::vector<std::array<dm::Point, 3>> triangles = {
        {{{1, 1}, {18, 4}, {6, 17}}},  {{{6, 17}, {18, 4}, {1, 1}}},
        {{{0, 0}, {19, 1}, {2, 3}}},   {{{3, -5}, {5, 25}, {4, 10}}},
        {{{-7, 9}, {26, 12}, {9, 2}}}, {{{10, 0}, {0, 19}, {19, 19}}},
        {{{2, 5}, {17, 5}, {9, 5}}},
    };
    for (const auto& [a, b, c] : triangles) {
        dm::RgbSurface drawn(20, 20, Green);
        drawn.fillTriangleSides(a, b, c, Red);
        dm::RgbSurface expected(20, 20, Green);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const long long ab = side(a, b, x, y), bc = side(b, c, x, y), ca = side(c, a, x, y);
                // A degenerate triangle's line is cut to the corners' bounding box.
                const bool boxed = x >= std::min({a.x, b.x, c.x}) && x <= std::max({a.x, b.x, c.x});
                if (boxed && ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)))
                    expected.setPixel(x, y, Red);
            }
        EXPECT_TRUE(std::ranges::equal(drawn.words(), expected.words()))
            << a.x << "," << a.y << " " << b.x << "," << b.y << " " << c.x << "," << c.y;
    }
}

TEST(RgbSurface, TriangleClipsAtTheSurfaceEdges) {
    dm::RgbSurface surface(4, 4, Green);
    surface.fillTriangle({-8, -8}, {20, -8}, {-8, 20}, Red);
    expectRedWhere(surface, [](int x, int y) { return x + y <= 12; }); // all of it
    dm::RgbSurface thin(4, 4, Green);
    thin.fillTriangle({0, 0}, {3, 3}, {3, 3}, Red); // degenerate: just its edge
    expectRedWhere(thin, [](int x, int y) { return x == y; });
}

} // namespace
