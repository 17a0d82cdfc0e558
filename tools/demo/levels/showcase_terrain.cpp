#include "levels/showcase_parts.h"

#include "pictures/noise.h"
#include "random.h"

namespace dm::demo {

namespace {

// A 2 × 2 pillar standing on its corner: four diagonal tiles around a point.
void diamondPillar(LevelPainter& painter, int x, int y, const Surface& floor) {
    painter.tile(x, y + 1, OpenNorthWest, floor);
    painter.tile(x + 1, y + 1, OpenNorthEast, floor);
    painter.tile(x, y, OpenSouthWest, floor);
    painter.tile(x + 1, y, OpenSouthEast, floor);
}

} // namespace

void paintShowcaseTerrain(LevelPainter& painter) {
    // The entrance hall and its locked door to the east.
    painter.roomWithCutCorners(4, 4, 13, 12, surface(2, "grey flagstones", "grey blocks"));
    painter.tile(14, 8, Open, surface(2, "grey flagstones", "plank door"));
    painter.setFlag(14, 8, TileWord::DoorBit);
    painter.area(15, 8, 21, 8, Open, surface(2, "grey cobbles", "small grey blocks"));

    // The terraced hall: one column for each floor height from 0 to 15.
    for (int column = 0; column < 16; ++column)
        painter.area(
            22 + column, 5, 22 + column, 11, Open,
            surface(static_cast<std::uint32_t>(column), "large stone tiles", "grey ashlar"));

    // The south passage to the dais court.
    painter.area(8, 2, 46, 2, Open, surface(2, "grey cobbles", "grey bricks"));
    painter.area(8, 3, 8, 3, Open, surface(2, "grey cobbles", "grey bricks"));
    painter.ramp(46, 3, 1, 1, SlopeUpNorth, surface(2, "grey cobbles", "grey bricks"));

    // The dais court: a raised plateau with a ramp on each side.
    painter.roomWithCutCorners(40, 4, 52, 16,
                               surface(3, "black and white tiles", "sandstone blocks"));
    painter.area(45, 9, 47, 11, Open, surface(5, "white marble", "marble pillar"));
    painter.flagArea(45, 9, 47, 11, TileWord::SpecialLight);
    painter.ramp(45, 8, 1, 3, SlopeUpNorth, surface(4, "white marble", "marble pillar"));
    painter.ramp(45, 12, 1, 3, SlopeUpSouth, surface(4, "white marble", "marble pillar"));
    painter.ramp(44, 9, 1, 3, SlopeUpEast, surface(4, "white marble", "marble pillar"));
    painter.ramp(48, 9, 1, 3, SlopeUpWest, surface(4, "white marble", "marble pillar"));

    // North from the entrance hall, up a ramp to the shrine.
    painter.area(8, 13, 9, 18, Open, surface(2, "grey flagstones", "torch on blocks"));
    painter.ramp(8, 19, 2, 2, SlopeUpNorth, surface(2, "grey flagstones", "grey blocks"));
    painter.roomWithCutCorners(3, 21, 15, 31, surface(4, "temple mosaic", "carved relief"));
    painter.flagArea(8, 27, 10, 30, TileWord::SpecialLight);

    // The vault, behind an iron door; no magic works inside, and a hidden way leads east.
    painter.area(16, 27, 18, 27, Open, surface(4, "grey flagstones", "grey blocks"));
    painter.tile(19, 27, Open, surface(4, "diamond tiles", "steel plates"));
    painter.setFlag(19, 27, TileWord::DoorBit);
    painter.area(20, 24, 28, 30, Open, surface(4, "diamond tiles", "steel plates"));
    painter.flagArea(19, 24, 28, 30, TileWord::NoMagic);
    painter.area(29, 25, 33, 25, Open, surface(4, "packed earth", "cobwebbed wall"));
    painter.flagArea(29, 25, 33, 25, TileWord::TileUnk1);

    // The den: an uneven cave that the court's north passage also reaches.
    for (int y = 20; y <= 34; ++y) {
        for (int x = 34; x <= 50; ++x) {
            const bool rock =
                hashUnit(x, y, 0xDE7) < 0.1 || (x == 34 && y > 30) || (x == 50 && y < 23);
            if (rock)
                continue;
            const auto height =
                static_cast<std::uint32_t>(1 + fractalNoise(x, y, kMapSize, 8, 2, 0xDE7) * 3);
            painter.tile(
                x, y, Open,
                surface(height, (x + y) % 4 == 0 ? "moss" : "packed earth", "brown cave rock"));
        }
    }
    painter.area(46, 17, 46, 19, Open, surface(3, "packed earth", "brown cave rock"));
    painter.area(34, 25, 34, 25, Open, surface(3, "packed earth", "brown cave rock"));

    // Down a ramp from the shrine into the pillared hall with its pool.
    painter.area(9, 32, 10, 32, Open, surface(4, "grey flagstones", "grey blocks"));
    painter.ramp(9, 35, 3, 2, SlopeUpSouth, surface(1, "grey flagstones", "grey blocks"));
    painter.area(9, 36, 10, 39, Open, surface(1, "grey flagstones", "grey blocks"));
    painter.roomWithCutCorners(6, 40, 42, 56, surface(1, "white marble", "marble pillar"));
    for (int y = 42; y <= 53; y += 11)
        for (int x = 10; x <= 38; x += 7)
            diamondPillar(painter, x, y, surface(1, "white marble", "stone pillar"));
    painter.area(20, 46, 28, 50, Open, surface(0, "water", "marble pillar"));
}

} // namespace dm::demo
