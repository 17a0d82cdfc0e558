#pragma once
// Built walls and floors: stone blocks and bricks laid in courses, cobbles and flagstones, and
// glazed or stone floor tiles.

#include "pictures/raster.h"

#include <cstdint>

namespace dm::demo {

struct MasonryStyle {
    int courses = 4; // rows of blocks
    bool irregularCourses = false;
    int minBlock = 16; // block widths in pixels
    int maxBlock = 32;
    bool halfBond = false; // every other course shifted by half a block (bricks)
    double joint = 1.5;    // mortar width in pixels
    double bevel = 3;      // how far in from its edge a block reaches full height
    double chipping = 1;   // roughness of the block edges in pixels
    Rgb stone;
    double blockTint = 0.12; // colour difference between blocks
    Rgb mortar;
    double grain = 0.25;    // strength of the surface mottling
    double crackChance = 0; // chance per block of a crack
    double moss = 0;        // 0 none … 1 overgrown
    Rgb mossColour = rgb255(66, 92, 40);
    std::uint32_t seed = 1;
};

Material paintMasonry(const MasonryStyle& style);

// Bricks: eight courses of short blocks in half bond with thin, sharp joints.
MasonryStyle brickBond(Rgb brick, Rgb mortar, std::uint32_t seed);

// Plain stone blocks in `courses` rows, with mortar darker than the stone.
Material paintBlockWall(Rgb stone, int courses, std::uint32_t seed);

struct CobbleStyle {
    int cells = 6; // stones across
    double jitter = 0.9;
    double joint = 1.5;
    double dome = 3; // how round the stones are
    Rgb stone;
    double stoneTint = 0.2;
    Rgb joints;
    double grain = 0.2;
    double moss = 0;
    Rgb mossColour = rgb255(66, 92, 40);
    std::uint32_t seed = 1;
};

Material paintCobbles(const CobbleStyle& style);

enum class TilePattern { Plain, Checker, Diamond, Border };

struct TileStyle {
    int tiles = 4; // tiles across
    TilePattern pattern = TilePattern::Checker;
    Rgb first;
    Rgb second;
    Rgb grout;
    double joint = 1;
    double tint = 0.06;
    double wear = 0.2; // worn, lighter patches
    double gloss = 0.3;
    std::uint32_t seed = 1;
};

Material paintTiles(const TileStyle& style);

// Small square stones forming a framed medallion.
Material paintMosaic(Rgb field, Rgb motif, Rgb border, std::uint32_t seed);

// Polished stone with veins in slabs of `slabs` × `slabs`.
struct MarbleStyle {
    Rgb base;
    Rgb vein;
    int slabs = 2;
    int veinTurns = 3; // vein density
    double turbulence = 1.2;
    std::uint32_t seed = 1;
};

Material paintMarble(const MarbleStyle& style);

} // namespace dm::demo
