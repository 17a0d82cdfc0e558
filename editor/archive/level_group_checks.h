#pragma once
// What makes a level's blocks impossible to read or write safely. Each returns the reason for the
// user, or an empty text when all is well.

#include "ark_directory.h"
#include "level_group.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dm {

// Before reading: the level's blocks lie inside the directory; each block that is read starts
// behind the directory and not behind the end of the file; no stored size is negative or above
// its buffer (32768 for a compressed block, 4096 and 32768 for the extra blocks); no two of the
// level's blocks share bytes in the file (a raw level block or texture map counted at its buffer
// size, any other block at its stored size), since a save would write one over the other.
std::string levelLoadProblem(const ArkDirectory& directory, std::int32_t level,
                             std::uint64_t archiveSize);

// Before writing: the level's blocks lie inside the directory, and no block that is written would
// land on the directory.
std::string levelWriteProblem(const ArkDirectory& directory, std::int32_t level,
                              const LevelGroupBuffers& from);

// The other levels in use (level block offset above 0) with a block that shares bytes in the file
// with the level block or texture map of `level`, the two blocks a save writes where the directory
// says, in level order. Only the bytes before `archiveSize` (the file as measured when the level
// was opened) count: behind it lie only blocks placed by the editor.
std::vector<std::int32_t> levelsSharingSavedBlocks(const ArkDirectory& directory,
                                                   std::int32_t level, std::uint64_t archiveSize);

} // namespace dm
