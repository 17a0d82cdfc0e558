/*
 * Turns picture recipes into palette pictures: each recipe's paint function yields a material,
 * which is shaded and then quantized against the palette with a fixed dither of 0.6. It also finds
 * a recipe's position by name.
 */
#include "pictures/textures.h"

#include "pictures/shading.h"

#include <stdexcept>

namespace dm::demo {

std::vector<std::vector<std::uint8_t>> paintRecipes(const std::vector<PictureRecipe>& recipes,
                                                    const PaletteMatcher& palette) {
    constexpr double kDither = 0.6;
    std::vector<std::vector<std::uint8_t>> pictures;
    for (const PictureRecipe& recipe : recipes)
        pictures.push_back(palette.quantize(shade(recipe.paint()), kDither));
    return pictures;
}

std::vector<std::vector<std::uint8_t>> paintTextures(const PaletteMatcher& palette) {
    return paintRecipes(textureRecipes(), palette);
}

// Returns the index of the first recipe with that name, so later duplicates are never found.
std::uint16_t recipeNumber(const std::vector<PictureRecipe>& recipes, std::string_view name) {
    for (std::size_t i = 0; i < recipes.size(); ++i)
        if (recipes[i].name == name)
            return static_cast<std::uint16_t>(i);
    throw std::out_of_range("no picture called " + std::string(name));
}

} // namespace dm::demo
