// The archive directory and a level's blocks on arbitrary archive bytes, the way Load File goes:
// readArchiveDirectory, the Choose Level lines, then openLevel (and so loadLevelBlocks) on the
// level of every line whose slot holds a level, and on the first empty slot of those the archive
// can hold and of those it cannot (every other empty slot goes the same way). The state in memory
// starts filled with a pattern, as if another archive were open. Checked besides the sanitizers:
// every line leads back to its level, a refusal leaves the whole state as it was, and a level that
// opens can be written back without touching the directory.

#include "archive/level_group_checks.h"
#include "archive/read_archive_directory.h"
#include "level/choose_level_list.h"
#include "level/current_level.h"
#include "support/scratch_files.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using dm::CurrentLevel;

template <std::size_t Capacity>
bool sameExtraBlock(const dm::ExtraBlockState<Capacity>& a,
                    const dm::ExtraBlockState<Capacity>& b) {
    return a.bytes == b.bytes && a.dataSize == b.dataSize && a.roomSize == b.roomSize &&
           a.compressed == b.compressed;
}

bool sameState(const CurrentLevel& a, const CurrentLevel& b) {
    return a.archivePath == b.archivePath && a.directory == b.directory &&
           a.archiveSize == b.archiveSize && a.levelNumber == b.levelNumber &&
           a.levelBlock.bytes() == b.levelBlock.bytes() && a.textureMap == b.textureMap &&
           sameExtraBlock(a.extraA, b.extraA) && sameExtraBlock(a.extraB, b.extraB);
}

template <std::size_t Size> void fillPattern(std::array<std::uint8_t, Size>& bytes, int seed) {
    for (std::size_t i = 0; i < Size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + 7 * i);
}

// A level of another archive in memory: every buffer and directory byte something other than 0.
std::unique_ptr<CurrentLevel> makePreviousLevel() {
    auto current = std::make_unique<CurrentLevel>();
    std::array<std::uint8_t, dm::directorySize(320)> directory{};
    fillPattern(directory, 1);
    current->directory.assign(320, directory);
    current->archiveSize = 123456;
    current->levelNumber = 5;
    fillPattern(current->levelBlock.bytes(), 2);
    fillPattern(current->textureMap.bytes(), 3);
    fillPattern(current->extraA.bytes, 4);
    current->extraA.dataSize = 17;
    fillPattern(current->extraB.bytes, 5);
    current->extraB.dataSize = 4000;
    current->extraB.compressed = true;
    fillPattern(current->newLevelTemplate, 6);
    return current;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<const CurrentLevel> previousLevel = makePreviousLevel();
    const auto current = std::make_unique<CurrentLevel>(*previousLevel);
    const auto before = std::make_unique<CurrentLevel>(*current);

    current->archivePath = dm::fuzz::writeScratchFile("fuzzed.ark", {data, size});
    before->archivePath = current->archivePath;
    if (!dm::readArchiveDirectory(current->archivePath, current->directory).ok()) {
        if (!sameState(*current, *before))
            std::abort(); // a refused directory changed the state in memory
        return 0;
    }

    const std::vector<std::string> lines = dm::chooseLevelLines(current->directory);
    std::array<bool, 2> emptySlotOpened{}; // by whether the archive can hold the level
    bool stateChanged = true;              // since `before` was taken
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::optional<std::int32_t> level = dm::levelNumberOfLine(lines[line]);
        if (level != static_cast<std::int32_t>(line))
            std::abort(); // a line that does not lead back to its level
        const bool fits = dm::levelFitsArchive(*level, current->directory.blockCount());
        if (current->directory.entry(dm::BlockTable::Offsets, *level) <= 0 &&
            std::exchange(emptySlotOpened[fits], true))
            continue;
        if (std::exchange(stateChanged, false))
            *before = *current;
        const dm::LevelOpening opening = dm::openLevel(*current, *level);
        if (!opening.status.ok()) {
            if (!sameState(*current, *before))
                std::abort(); // a refused level changed the state in memory
            continue;
        }
        stateChanged = true;
        if (!dm::levelWriteProblem(current->directory, *level, current->buffers()).empty())
            std::abort(); // a level that opened cannot be saved again
    }
    return 0;
}
