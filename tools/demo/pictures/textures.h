#pragma once
// The demo game's wall and floor textures: 64 × 64 palette pictures, painted from recipes.

#include "pictures/palette.h"
#include "pictures/raster.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dm::demo {

constexpr int kTextureSize = kPictureSize;

struct PictureRecipe {
    std::string name;
    std::function<Material()> paint;
};

// Every texture of the demo set, in file order.
std::vector<PictureRecipe> textureRecipes();

// The pictures of `recipes`, lit and mapped onto the palette, row after row.
std::vector<std::vector<std::uint8_t>> paintRecipes(const std::vector<PictureRecipe>& recipes,
                                                    const PaletteMatcher& palette);

// The pictures of all texture recipes, each 4096 palette indices.
std::vector<std::vector<std::uint8_t>> paintTextures(const PaletteMatcher& palette);

// The number of the recipe called `name` in `recipes`; throws std::out_of_range when there is none.
std::uint16_t recipeNumber(const std::vector<PictureRecipe>& recipes, std::string_view name);

} // namespace dm::demo
