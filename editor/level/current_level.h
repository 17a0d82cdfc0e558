#pragma once
// The open archive and the level in memory, and opening a level of it.

#include "archive/ark_directory.h"
#include "archive/level_group.h"
#include "common/status.h"
#include "level_block.h"
#include "new_level_template.h"
#include "texture_map_block.h"

#include <cstdint>
#include <string>

namespace dm {

// One instance for the whole run; about 90 KB, so keep it on the heap.
struct CurrentLevel {
    std::string archivePath;       // empty until a file is chosen
    std::string saveAsPath;        // the last file chosen in the Save As dialog
    ArkDirectory directory;        // may point behind the end of the file until the level is saved
    std::uint64_t archiveSize = 0; // measured when the level was opened or Save As started
    std::int32_t levelNumber = -1; // −1: no level
    LevelBlock levelBlock;
    TextureMapBlock textureMap;
    ExtraBlockA extraA;
    ExtraBlockB extraB;
    ArkDirectory savedDirectory; // taken before another directory is read, for a Cancel
    NewLevelTemplate newLevelTemplate{};

    bool hasLevel() const { return levelNumber >= 0; }
    LevelGroupBuffers buffers() { return {levelBlock.bytes(), textureMap.bytes(), extraA, extraB}; }
};

struct LevelOpening {
    Status status = Status::success();
    bool newLevel = false; // the slot was empty and a new level was set up
};

// Measures the archive and reads level `level` of it (the directory in memory says where), or
// sets up a new level from the template when its slot is empty, placing its blocks behind the end
// of the archive. On success `level` becomes the current level; a refusal (a level outside the
// archive, damaged entries, an unreadable file) leaves everything as it was.
LevelOpening openLevel(CurrentLevel& current, std::int32_t level);

} // namespace dm
