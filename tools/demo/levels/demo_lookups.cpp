/*
 * Maps demo names to the numbers the levels store: object names to item ids, picture names to
 * texture and door numbers. Each list is built once, on the first call, into a function-local
 * static and then searched by name; unknown names throw std::out_of_range.
 */
#include "levels/demo_levels.h"
#include "levels/level_objects.h"
#include "pictures/doors.h"
#include "pictures/textures.h"
#include "texts/demo_names.h"

#include <stdexcept>
#include <string>

namespace dm::demo {

std::uint32_t itemId(std::string_view name) {
    // The item id is the name's position in the list; with a duplicate name the first position
    // wins.
    static const std::vector<std::string> names = objectNames();
    for (std::size_t id = 0; id < names.size(); ++id)
        if (names[id] == name)
            return static_cast<std::uint32_t>(id);
    throw std::out_of_range("no object called " + std::string(name));
}

std::uint16_t textureNumber(std::string_view name) {
    static const std::vector<PictureRecipe> recipes = textureRecipes();
    return recipeNumber(recipes, name);
}

std::uint8_t doorNumber(std::string_view name) {
    static const std::vector<PictureRecipe> recipes = doorRecipes();
    // Narrowed to one byte as the door numbers are stored.
    return static_cast<std::uint8_t>(recipeNumber(recipes, name));
}

NewLevelTemplate emptyObjectArea() {
    return emptyDemoLevel().objectArea();
}

} // namespace dm::demo
