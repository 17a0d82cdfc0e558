#pragma once
// What makes a level's blocks impossible to read or write safely. Each returns the reason for the
// user, or an empty text when all is well.

#include "ark_directory.h"
#include "level_group.h"

#include <cstdint>
#include <string>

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

} // namespace dm
