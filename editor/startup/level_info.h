#pragma once
// What the Level Info dialog shows of the current level: where it comes from and how much room is
// left for objects.

#include "level/current_level.h"

#include <string>

namespace dm {

struct LevelInfoTexts {
    std::string archivePath;
    std::string levelNumber;         // "Level Nr:  " and the number
    std::string freeStaticObjects;   // "Free Static Objects:  " and the count
    std::string freeMobileObjects;   // "Free Mobile Objects:  " and the count
    std::string activeMobileObjects; // "Active Mobile Objects:  " and the count
    bool operator==(const LevelInfoTexts&) const = default;
};

// The free counts are the free lists' tops plus one (0 for an empty list); the active count is
// the level's counter as stored.
LevelInfoTexts levelInfoTexts(const CurrentLevel& current);

} // namespace dm
