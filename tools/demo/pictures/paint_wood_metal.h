#pragma once
// Carpentry and ironwork: planks, parquet, logs, panelling, metal plates, grates and pipes.

#include "pictures/raster.h"

#include <cstdint>

namespace dm::demo {

struct PlankStyle {
    bool vertical = false;
    int boardWidth = 16;
    Rgb wood;
    double boardTint = 0.15;
    double wear = 0; // grey, weathered patches
    bool nails = true;
    std::uint32_t seed = 1;
};

Material paintPlanks(const PlankStyle& style);

// Squares of short planks whose direction alternates.
Material paintParquet(Rgb first, Rgb second, std::uint32_t seed);

// A wall of stacked round logs.
Material paintLogs(Rgb bark, std::uint32_t seed);

// Raised panels in a frame of rails and stiles.
Material paintPanelling(Rgb wood, std::uint32_t seed);

// A planked door leaf with iron bands and a ring.
Material paintDoorLeaf(Rgb wood, Rgb iron, std::uint32_t seed);

struct MetalStyle {
    Rgb metal;
    double rust = 0; // 0 clean … 1 rusted through
    bool rivets = true;
    int plates = 2; // plates across
    std::uint32_t seed = 1;
};

Material paintMetalPlate(const MetalStyle& style);

// Metal with raised diamond treads.
Material paintTreadPlate(Rgb metal, std::uint32_t seed);

// Crossed bars over a dark pit; `spacing` between bars in pixels.
Material paintGrate(Rgb metal, int spacing, std::uint32_t seed);

// Round vertical bars of a lowered gate in front of a dark passage.
Material paintPortcullis(Rgb metal, std::uint32_t seed);

// Upright pipes with flanges.
Material paintPipes(Rgb metal, std::uint32_t seed);

} // namespace dm::demo
