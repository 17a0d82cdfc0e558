#include "pictures/textures.h"

#include "pictures/shading.h"

#include <stdexcept>

namespace dm::demo {

std::vector<std::vector<std::uint8_t>> paintTextures(const PaletteMatcher& palette) {
    std::vector<std::vector<std::uint8_t>> pictures;
    for (const TextureRecipe& recipe : textureRecipes())
        pictures.push_back(palette.quantize(shade(recipe.paint()), 0.6));
    return pictures;
}

std::uint16_t recipeNumber(const std::vector<TextureRecipe>& recipes, std::string_view name) {
    for (std::size_t i = 0; i < recipes.size(); ++i)
        if (recipes[i].name == name)
            return static_cast<std::uint16_t>(i);
    throw std::out_of_range("no picture called " + std::string(name));
}

} // namespace dm::demo
