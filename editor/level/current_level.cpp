/*
 * Opens a level of the archive in memory, either by reading its blocks from the file or by
 * building a new level from the template. Every refusal returns before archiveSize and levelNumber
 * change.
 */
#include "current_level.h"

#include "archive/archive_read_message.h"
#include "archive/block_placement.h"
#include "archive/level_blocks_io.h"
#include "common/safe_file.h"

namespace dm {

LevelOpening openLevel(CurrentLevel& current, std::int32_t level) {
    const std::string& path = current.archivePath;
    if (std::string problem = levelFitProblem(level, current.directory.blockCount());
        !problem.empty())
        return {Status::failure(archiveReadMessage(path, problem))};
    // The measured size is checked against kMaxArchiveSize and is also passed to placeNewLevel for
    // a new level.
    const auto size = fileSize(path);
    if (!size)
        return {Status::failure(archiveReadMessage(path, "the file cannot be found"))};
    if (*size > kMaxArchiveSize)
        return {Status::failure(archiveReadMessage(path, "the file is too large (" +
                                                             std::to_string(*size) + " bytes)"))};

    const bool newLevel = current.directory.entry(BlockTable::Offsets, level) <= 0;
    if (newLevel) {
        setUpNewLevel(current.levelBlock, current.textureMap, current.newLevelTemplate);
        // The extra blocks of a new level start empty, since the template fills only the level
        // block and the texture map.
        current.extraA.dataSize = 0;
        current.extraB.dataSize = 0;
        placeNewLevel(current.directory, level, static_cast<std::int32_t>(*size));
    } else if (Status read =
                   loadLevelBlocks(path, *size, level, current.directory, current.buffers());
               !read.ok()) {
        return {read};
    }
    current.archiveSize = *size;
    current.levelNumber = level;
    return {Status::success(), newLevel};
}

} // namespace dm
