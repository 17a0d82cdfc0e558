#pragma once
// The bytes of the level in memory that the editing commands change: the level block and the
// texture map block. Everything else of the current level (directory, extra blocks, level number)
// belongs to the open and save workflows.

#include "level/current_level.h"

namespace dm {

struct LevelSnapshot {
    LevelBlock levelBlock;
    TextureMapBlock textureMap;

    bool operator==(const LevelSnapshot&) const = default;
};

inline LevelSnapshot snapshotOf(const CurrentLevel& level) {
    return {level.levelBlock, level.textureMap};
}

inline void restoreSnapshot(CurrentLevel& level, const LevelSnapshot& snapshot) {
    level.levelBlock = snapshot.levelBlock;
    level.textureMap = snapshot.textureMap;
}

} // namespace dm
