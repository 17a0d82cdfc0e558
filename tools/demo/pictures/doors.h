#pragma once
// The demo game's door pictures: 32 × 64 palette bitmaps, painted from recipes.

#include "pictures/palette.h"
#include "pictures/textures.h"

#include <cstdint>
#include <vector>

namespace dm::demo {

constexpr int kDoorWidth = 32;
constexpr int kDoorHeight = 64;

// Every door of the demo set, in file order.
std::vector<PictureRecipe> doorRecipes();

// The pictures of all door recipes, each 2048 palette indices, row after row.
std::vector<std::vector<std::uint8_t>> paintDoors(const PaletteMatcher& palette);

} // namespace dm::demo
