/*
 * Builds the user's reason why a level cannot be held: a number outside the listed range, or one
 * whose ExtraB block (level + 240) is past the block count. With 200 blocks, levels 0–49 are
 * listed, but level 10 needs block 250.
 */
#include "level_group.h"

namespace dm {

std::string levelFitProblem(std::int32_t level, std::int32_t blockCount) {
    const std::int32_t listed = listedLevelCount(blockCount);
    if (level < 0 || level >= listed)
        return "it has no level " + std::to_string(level) +
               (listed > 0 ? " (its levels are 0 to " + std::to_string(listed - 1) + ")"
                           : " (it has no levels)");
    if (!levelFitsArchive(level, blockCount))
        return "level " + std::to_string(level) + " needs blocks up to " +
               std::to_string(blockNumber(level, GroupBlock::ExtraB)) + ", but the archive has " +
               std::to_string(blockCount);
    return {};
}

} // namespace dm
