/*
 * Reads the new-level template into a zeroed buffer and lays out a new level from it: zeroed tile
 * map, template over the object area, slots in order.
 */
#include "new_level_template.h"

#include <algorithm>
#include <fstream>

namespace dm {

NewLevelTemplate readNewLevelTemplate(const std::string& path) {
    NewLevelTemplate objectArea{};
    std::ifstream in(path, std::ios::binary);
    // A missing file or a short read leaves the remaining bytes at zero.
    if (in)
        in.read(reinterpret_cast<char*>(objectArea.data()),
                static_cast<std::streamsize>(objectArea.size()));
    return objectArea;
}

void setUpNewLevel(LevelBlock& level, TextureMapBlock& textureMap,
                   const NewLevelTemplate& objectArea) {
    auto& bytes = level.bytes();
    std::fill_n(bytes.begin(), kTileMapSize, std::uint8_t{0});
    std::copy(objectArea.begin(), objectArea.end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(kObjectAreaOffset));
    textureMap.setSlotsInOrder();
}

} // namespace dm
