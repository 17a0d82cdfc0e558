#include "relief_walls.h"

#include <algorithm>

namespace dm {
namespace {

// The points up a wall's end: its low and high heights and every corner level between them.
struct Chain {
    std::array<GridPoint, 11> points{};
    int count = 0;
};

Chain chainAt(GridPoint at, int low2, int high2, const CornerLevels& levels) {
    Chain chain;
    at.z2 = low2;
    chain.points[chain.count++] = at;
    for (int i = 0; i < levels.count; ++i)
        if (levels.height2[i] > low2 && levels.height2[i] < high2) {
            at.z2 = levels.height2[i];
            chain.points[chain.count++] = at;
        }
    if (high2 > low2) {
        at.z2 = high2;
        chain.points[chain.count++] = at;
    }
    return chain;
}

// Triangles between the two ends' chains, climbing whichever end's next point is lower.
void zip(FaceSink& sink, const Chain& start, const Chain& end, bool facesLeft, Rgb colour) {
    int i = 0;
    int j = 0;
    while (i + 1 < start.count || j + 1 < end.count) {
        const bool climbStart =
            j + 1 == end.count ||
            (i + 1 < start.count && start.points[i + 1].z2 <= end.points[j + 1].z2);
        const GridPoint& a = start.points[i];
        const GridPoint& b = end.points[j];
        const GridPoint& c = climbStart ? start.points[++i] : end.points[++j];
        // (a, b, c) faces right when c climbs the end, and when it climbs the start.
        if (facesLeft)
            sink.triangle(a, c, b, colour, FaceKind::Wall);
        else
            sink.triangle(a, b, c, colour, FaceKind::Wall);
    }
}

// One piece of wall along which neither side crosses the other.
void addSpan(FaceSink& sink, GridPoint from, GridPoint to, const SideSurface& left,
             const SideSurface& right, const CornerLevels& atFrom, const CornerLevels& atTo) {
    const bool leftLower =
        left.height2[0] <= right.height2[0] && left.height2[1] <= right.height2[1];
    const SideSurface& low = leftLower ? left : right;
    const SideSurface& high = leftLower ? right : left;
    if (low.height2[0] == high.height2[0] && low.height2[1] == high.height2[1])
        return;
    zip(sink, chainAt(from, low.height2[0], high.height2[0], atFrom),
        chainAt(to, low.height2[1], high.height2[1], atTo), leftLower, darker(high.colour));
}

} // namespace

CornerLevels cornerLevels(const std::array<const TileShape*, 4>& around) {
    CornerLevels levels;
    const auto add = [&levels](int height2) {
        int* end = levels.height2.data() + levels.count;
        if (std::find(levels.height2.data(), end, height2) == end)
            levels.height2[levels.count++] = height2;
    };
    // Which corner of each tile around it the corner is.
    constexpr std::array<Corner, 4> kCornerOfTile{NorthEast, NorthWest, SouthEast, SouthWest};
    for (std::size_t i = 0; i < around.size(); ++i) {
        if (around[i] == nullptr) {
            add(kBase2);
            continue;
        }
        std::array<int, 2> atCorner{};
        const int count = levelsAtCorner(*around[i], kCornerOfTile[i], atCorner);
        for (int j = 0; j < count; ++j)
            add(atCorner[j]);
    }
    std::sort(levels.height2.begin(), levels.height2.begin() + levels.count);
    return levels;
}

void addWall(FaceSink& sink, GridPoint from, GridPoint to, const SideSurface& left,
             const SideSurface& right, const CornerLevels& atFrom, const CornerLevels& atTo) {
    if (!surfacesCross(left, right)) {
        addSpan(sink, from, to, left, right, atFrom, atTo);
        return;
    }
    // Opposite slopes of one height meet half a step up, at the side's middle.
    const int middle2 = (left.height2[0] + left.height2[1]) / 2;
    const GridPoint middle{(from.x2 + to.x2) / 2, (from.y2 + to.y2) / 2, middle2};
    const CornerLevels none;
    addSpan(sink, from, middle, {{left.height2[0], middle2}, left.colour},
            {{right.height2[0], middle2}, right.colour}, atFrom, none);
    addSpan(sink, middle, to, {{middle2, left.height2[1]}, left.colour},
            {{middle2, right.height2[1]}, right.colour}, none, atTo);
}

} // namespace dm
