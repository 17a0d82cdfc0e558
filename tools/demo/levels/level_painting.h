#pragma once
// Drawing a level's terrain: rooms, corridors, cut corners, ramps and tile flags, plus the floor
// and wall texture slots that the demo game keeps in tile bits the editor does not interpret.

#include "level/level_block.h"

#include <cstdint>

namespace dm::demo {

// Tile types, in the editor's numbering.
enum TileType : std::uint32_t {
    Solid = 0,
    Open = 1,
    OpenSouthEast = 2,
    OpenSouthWest = 3,
    OpenNorthEast = 4,
    OpenNorthWest = 5,
    SlopeUpNorth = 6,
    SlopeUpSouth = 7,
    SlopeUpEast = 8,
    SlopeUpWest = 9,
};

// The demo game's own use of two tile word fields the editor carries through unread.
inline constexpr BitField kFloorTextureSlot{0, 4, 10, 4};
inline constexpr BitField kWallTextureSlot{0, 4, 16, 6};

struct Surface {
    std::uint32_t floorHeight = 0;
    std::uint32_t floorSlot = 0; // texture slot 0 … 15
    std::uint32_t wallSlot = 0;  // texture slot 0 … 63
};

class LevelPainter {
  public:
    explicit LevelPainter(LevelBlock& level) : level_(level) {}

    // One tile, or every tile of the rectangle x0 … x1, y0 … y1 (y grows to the north).
    void tile(int x, int y, TileType type, const Surface& surface);
    void area(int x0, int y0, int x1, int y1, TileType type, const Surface& surface);

    // An open room whose four corners are cut diagonally.
    void roomWithCutCorners(int x0, int y0, int x1, int y1, const Surface& surface);

    // A ramp of `length` tiles from (x, y) rising by one per tile in the direction of `type`
    // (one of the four slopes), starting at `surface.floorHeight`.
    void ramp(int x, int y, int length, int width, TileType type, Surface surface);

    void setFlag(int x, int y, BitField flag) { level_.setTile(x, y, flag, 1); }
    void flagArea(int x0, int y0, int x1, int y1, BitField flag);

  private:
    LevelBlock& level_;
};

} // namespace dm::demo
