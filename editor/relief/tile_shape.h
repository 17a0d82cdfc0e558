#pragma once
// What the relief makes of one tile word: the form of its top, the heights of its four corners,
// what each of its sides shows to a neighbour, and its colours. Heights here are in half steps, so
// that the middle of a slope's side is a whole number too.

#include "level/level_block.h"
#include "relief_mesh.h"

#include <array>
#include <cstdint>

namespace dm {

inline constexpr int kHalfSteps = 2;
inline constexpr int kSolidTop2 = kSolidTopHeight * kHalfSteps;
inline constexpr int kBase2 = kBaseHeight * kHalfSteps;

// Corners counter-clockwise from the south-west, and the sides between them.
enum Corner : int { SouthWest, SouthEast, NorthEast, NorthWest };
enum class Side { South, East, North, West };

// The side's two corners: west end first on the south and north sides, south end first on the
// east and west sides.
inline std::array<Corner, 2> cornersOf(Side side) {
    switch (side) {
    case Side::South:
        return {SouthWest, SouthEast};
    case Side::East:
        return {SouthEast, NorthEast};
    case Side::North:
        return {NorthWest, NorthEast};
    default:
        return {SouthWest, NorthWest};
    }
}

// The grid position (in half tiles) of the tile's corner.
inline GridPoint cornerPoint(int x, int y, Corner corner, int height2) {
    const int east = corner == SouthEast || corner == NorthEast ? 1 : 0;
    const int north = corner == NorthEast || corner == NorthWest ? 1 : 0;
    return {(x + east) * 2, (y + north) * 2, height2};
}

enum class TileForm { Block, Flat, Slope, Diagonal };

struct TileShape {
    TileForm form = TileForm::Block;
    int floor2 = kSolidTop2;
    // The top's height at each corner; for a diagonal those of its open half.
    std::array<int, 4> corner2{};
    // A diagonal's open corner; the corner opposite it is the closed one.
    Corner openCorner = SouthWest;
    Rgb floorColour;
    Rgb blockColour; // the top of a block or of a diagonal's closed half
    std::uint8_t marks = 0;
};

TileShape tileShape(const LevelBlock& level, int x, int y, Rgb wallColour);

// What a side shows its neighbour: the top's heights at the side's two ends (in the order of
// cornersOf) and the colour of the top that meets the side.
struct SideSurface {
    std::array<int, 2> height2;
    Rgb colour;
};

inline bool onSide(Corner corner, Side side) {
    const auto ends = cornersOf(side);
    return ends[0] == corner || ends[1] == corner;
}

// Inline, as the few helpers above: every chunk asks them many times.
inline SideSurface sideSurface(const TileShape& shape, Side side) {
    if (shape.form == TileForm::Block)
        return {{kSolidTop2, kSolidTop2}, shape.blockColour};
    if (shape.form == TileForm::Diagonal)
        return onSide(shape.openCorner, side)
                   ? SideSurface{{shape.floor2, shape.floor2}, shape.floorColour}
                   : SideSurface{{kSolidTop2, kSolidTop2}, shape.blockColour};
    const auto ends = cornersOf(side);
    return {{shape.corner2[ends[0]], shape.corner2[ends[1]]}, shape.floorColour};
}

// Every height a top of the tile has at one of its corners: one, or two for the ends of a
// diagonal's wall. Returns how many it wrote.
int levelsAtCorner(const TileShape& shape, Corner corner, std::array<int, 2>& levels);

// Whether the tops of two neighbours cross inside their common side (opposite slopes of one
// height): both sides then take a vertex at its middle.
inline bool surfacesCross(const SideSurface& a, const SideSurface& b) {
    return (a.height2[0] - b.height2[0]) * (a.height2[1] - b.height2[1]) < 0;
}

inline Rgb darker(Rgb colour) {
    const auto shade = [](std::uint8_t c) { return static_cast<std::uint8_t>(c * 3 / 4); };
    return {shade(colour.red), shade(colour.green), shade(colour.blue)};
}

} // namespace dm
