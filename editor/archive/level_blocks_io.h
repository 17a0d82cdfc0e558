#pragma once
// Reading a level's four blocks from the archive and writing them back.

#include "ark_directory.h"
#include "common/status.h"
#include "level_group.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dm {

// Reads the four blocks of `level` from the archive at `path` into `into`. A compressed level
// block or texture map is decoded and given a new place behind the end of the archive
// (archiveSize, measured by the caller) in `directory`; the extra blocks are read as stored. A
// block that reaches past the end of the file is read as far as the file goes, the rest of its
// buffer staying as it was.
//
// Refused, with `directory` and `into` unchanged: a level whose blocks lie outside the directory,
// a block that starts inside the directory or behind the end of the file, a negative size, a size
// above its buffer (32768 for a compressed block, 4096 and 32768 for the extra blocks), and blocks
// that overlap in the file.
Status loadLevelBlocks(const std::string& path, std::uint64_t archiveSize, std::int32_t level,
                       ArkDirectory& directory, const LevelGroupBuffers& into);

// Writes the directory and the four blocks of `level` into the archive at `path`, each at its
// offset in `directory` (an extra block only when it has data). A block behind the end of the file
// extends it, the bytes in between being zero. The file is replaced as a whole: a failed write
// leaves it exactly as it was and the message names the file and the system's reason. Refused,
// writing nothing, when the file's directory differs from `directory` in entries of other levels
// (another program changed the archive since its directory was read).
Status writeLevelBlocks(const std::string& path, std::int32_t level, const ArkDirectory& directory,
                        const LevelGroupBuffers& from);

struct LevelSave {
    Status status = Status::success();
    // The other levels whose bytes the level block or texture map shared, so that both went
    // behind the end of the archive; empty when they were written where they were.
    std::vector<std::int32_t> movedAwayFrom;
};

// Save: writeLevelBlocks, except that a level whose level block or texture map shares bytes with
// a block of another level in use first has both placed behind the end of the archive
// (archiveSize, as measured when the level was opened), as for a level whose two blocks were
// decoded at load, so that no byte of another level changes. `directory` takes the new places
// only when the write succeeded.
LevelSave saveLevelBlocks(const std::string& path, std::int32_t level, std::uint64_t archiveSize,
                          ArkDirectory& directory, const LevelGroupBuffers& from);

} // namespace dm
