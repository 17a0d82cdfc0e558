#pragma once
// The template of a new level's object area (objects, free lists, active mobiles and counters),
// kept in "lvstuff.dat" next to the editor, and the setting up of a new level from it.

#include "level_block.h"
#include "texture_map_block.h"

#include <array>
#include <cstdint>
#include <string>

namespace dm {

inline constexpr const char* kNewLevelTemplateFileName = "lvstuff.dat";

using NewLevelTemplate = std::array<std::uint8_t, kObjectAreaSize>;

// The first 15368 bytes of the file. A missing file gives all zero bytes and is not reported; a
// shorter file fills the template as far as it goes, the rest staying zero.
NewLevelTemplate readNewLevelTemplate(const std::string& path);

// A new level: every tile solid with height 0, no flags and no objects; the object area a copy of
// the template; texture slot i holding texture i and door slot i door bitmap i.
void setUpNewLevel(LevelBlock& level, TextureMapBlock& textureMap,
                   const NewLevelTemplate& objectArea);

} // namespace dm
