/*
 * Turns one tile word of the level into a TileShape: its form, the height in half steps at each of
 * its four corners, its colours and the flags its top shows. levelsAtCorner then reads a shape
 * back at one corner, giving the heights at which cornerLevels cuts the ends of walls.
 */
#include "tile_shape.h"

#include "view/tile_colour.h"

namespace dm {
namespace {

// The corners a slope raises by one step, types 6 … 9: up to the north, south, east, west.
constexpr std::array<std::array<Corner, 2>, 4> kRaisedBySlope{{
    {NorthEast, NorthWest},
    {SouthWest, SouthEast},
    {SouthEast, NorthEast},
    {SouthWest, NorthWest},
}};

// Types 2 … 5 name their open corner: SE, SW, NE, NW.
constexpr std::array<Corner, 4> kOpenCorner{SouthEast, SouthWest, NorthEast, NorthWest};

std::uint8_t marksOf(const LevelBlock& level, int x, int y) {
    const auto field = [&](BitField f) { return readField(level.bytes(), tileOffset(x, y), f); };
    return static_cast<std::uint8_t>((field(TileWord::SpecialLight) ? kMarkSpecialLight : 0) |
                                     (field(TileWord::NoMagic) ? kMarkNoMagic : 0) |
                                     (field(TileWord::DoorBit) ? kMarkDoor : 0));
}

} // namespace

TileShape tileShape(const LevelBlock& level, int x, int y, Rgb wallColour) {
    const std::uint32_t type = readField(level.bytes(), tileOffset(x, y), TileWord::TileType);
    const std::uint32_t floor = readField(level.bytes(), tileOffset(x, y), TileWord::FloorHeight);
    TileShape shape;
    shape.marks = marksOf(level, x, y);
    shape.blockColour = wallColour;
    // A type for which tileColour gives no colour falls back to the unknown-type colour.
    shape.floorColour = tileColour(type, floor, wallColour).value_or(kUnknownTileColour);
    shape.floor2 = static_cast<int>(floor) * kHalfSteps;
    // Type 0, and types 10 and up, become a block whose corners all sit at the solid top,
    // replacing the floor height set just above. Types 10 and up are also coloured and flagged as
    // unknown.
    if (type == 0 || type >= 10) {
        shape.form = TileForm::Block;
        shape.floor2 = kSolidTop2;
        if (type >= 10) {
            shape.blockColour = kUnknownTileColour;
            shape.marks |= kMarkUnknownType;
        }
        shape.corner2.fill(kSolidTop2);
        return shape;
    }
    shape.corner2.fill(shape.floor2);
    if (type == 1) {
        shape.form = TileForm::Flat;
    } else if (type <= 5) {
        shape.form = TileForm::Diagonal;
        shape.openCorner = kOpenCorner[type - 2];
    } else {
        shape.form = TileForm::Slope;
        // Type 8, for example, takes row 2 and lifts the south-east and north-east corners one
        // step above the floor.
        for (Corner raised : kRaisedBySlope[type - 6])
            shape.corner2[raised] = shape.floor2 + kHalfSteps;
    }
    return shape;
}

int levelsAtCorner(const TileShape& shape, Corner corner, std::array<int, 2>& levels) {
    if (shape.form != TileForm::Diagonal) {
        levels[0] = shape.corner2[corner];
        return 1;
    }
    if (corner == shape.openCorner) {
        levels[0] = shape.floor2;
        return 1;
    }
    levels[0] = kSolidTop2;
    // The open corner sees only the floor, and (openCorner + 2) % 4 sees only the block's top.
    // Each other corner gets both, top first.
    if (corner == (shape.openCorner + 2) % 4)
        return 1;
    levels[1] = shape.floor2;
    return 2;
}

} // namespace dm
