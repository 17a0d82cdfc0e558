/*
 * Builds the five Level Info texts from the current level: the archive path as stored, then the
 * level number and three object counts, each after its label.
 */
#include "level_info.h"

#include "level/object_lists.h"

namespace dm {

LevelInfoTexts levelInfoTexts(const CurrentLevel& current) {
    const LevelBlock& level = current.levelBlock;
    // The braces fill LevelInfoTexts by position, so their order must match the struct's member
    // order.
    return {
        current.archivePath,
        "Level Nr:  " + std::to_string(current.levelNumber),
        "Free Static Objects:  " + std::to_string(freeObjectCount(level, ObjectKind::Static)),
        "Free Mobile Objects:  " + std::to_string(freeObjectCount(level, ObjectKind::Mobile)),
        "Active Mobile Objects:  " +
            std::to_string(level.counter(LevelCounters::ActiveMobileCount)),
    };
}

} // namespace dm
