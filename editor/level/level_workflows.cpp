/*
 * Implements the five workflows against a CurrentLevel: each asks the user through Prompts or the
 * LevelChooser, reads or writes the archive through the archive helpers, and reports through a
 * WorkflowResult or a bool. Load File and Change Level share openAndChooseLevel, which copies the
 * directory into savedDirectory before reading it again, so a Cancel or a refused level can put it
 * back; loadFile also puts the previous archive path back. Reload keeps its own copy of the
 * directory for the same purpose. Save As checks everything against the target before writing, and
 * takes over the target's directory, size, level number and path only after the write succeeded.
 */
#include "level_workflows.h"

#include "archive/archive_read_message.h"
#include "archive/block_placement.h"
#include "archive/level_blocks_io.h"
#include "archive/read_archive_directory.h"
#include "choose_level_list.h"
#include "common/safe_file.h"
#include "common/whole_number_text.h"

namespace dm {
namespace {

// Continued covers both an opened level and a choice that opened nothing; only Cancelled and
// Refused make loadFile restore the previous archive path.
enum class ChoiceEnd { Continued, Cancelled, Refused };

// A newly set-up level gets only Save and Save As; a level read from the archive also gets Reload
// and the object list check.
MenuCommands commandsAfterOpening(bool newLevel) {
    if (newLevel)
        return {.save = true, .saveAs = true};
    return {.reload = true, .save = true, .saveAs = true, .checkObjectList = true};
}

// Opens `level` and fills in what the window has to do; on a refusal shows why.
bool openAndReport(CurrentLevel& current, std::int32_t level, Prompts& prompts,
                   WorkflowResult& result) {
    // The result is touched only on success, so a refused open adds no menu commands and no
    // levelOpened.
    const LevelOpening opening = openLevel(current, level);
    if (!opening.status.ok()) {
        prompts.showError(opening.status.message());
        return false;
    }
    result.enable = commandsAfterOpening(opening.newLevel);
    result.levelOpened = true;
    result.clearObjectTree = true;
    return true;
}

// Reads the directory of the archive path and lets the user choose a level of it.
ChoiceEnd openAndChooseLevel(CurrentLevel& current, Prompts& prompts, LevelChooser& chooser,
                             WorkflowResult& result) {
    // Set before any early return, so the map and texture strip are redrawn even after a Cancel or
    // a refusal.
    result.renderMap = true;
    result.renderTextureStrip = true;
    current.savedDirectory = current.directory;
    if (Status read = readArchiveDirectory(current.archivePath, current.directory); !read.ok()) {
        prompts.showError(read.message());
        return ChoiceEnd::Refused;
    }

    const std::vector<std::string> lines = chooseLevelLines(current.directory);
    const std::int32_t lineCount = static_cast<std::int32_t>(lines.size());
    const int preselected = current.levelNumber < lineCount ? current.levelNumber : -1;
    const LevelChooser::Choice choice = chooser.chooseLevel(lines, preselected);
    if (choice.outcome == LevelChooser::Outcome::Cancelled) {
        current.directory = current.savedDirectory;
        return ChoiceEnd::Cancelled;
    }

    // Closed, or a chosen line that is out of range or yields no level number, keeps the current
    // level number, so that level is opened again from the directory just read.
    std::int32_t level = current.levelNumber;
    if (choice.outcome == LevelChooser::Outcome::Chosen && choice.line >= 0 &&
        choice.line < lineCount)
        level = levelNumberOfLine(lines[static_cast<std::size_t>(choice.line)]).value_or(level);
    // No level number at all: nothing is opened and the newly read directory stays.
    if (level < 0)
        return ChoiceEnd::Continued;
    // A refused level puts the previous directory back; loadFile then also restores the archive
    // path.
    if (!openAndReport(current, level, prompts, result)) {
        current.directory = current.savedDirectory;
        return ChoiceEnd::Refused;
    }
    return ChoiceEnd::Continued;
}

// The Save As target's directory with the level placed behind its end, and the target's size.
struct SaveAsPlan {
    ArkDirectory directory;
    std::uint64_t archiveSize = 0;
};

// Only reads and plans: the target's directory, whether the level fits its block count, and its
// size; the target file is not written here.
std::optional<SaveAsPlan> planSaveAs(CurrentLevel& current, const std::string& target,
                                     std::int32_t level, Prompts& prompts) {
    SaveAsPlan plan;
    if (Status read = readArchiveDirectory(target, plan.directory); !read.ok()) {
        prompts.showError(read.message());
        return std::nullopt;
    }
    if (!levelFitsArchive(level, plan.directory.blockCount())) {
        prompts.showMessage(kNotEnoughBlocksMessage);
        return std::nullopt;
    }
    const auto size = fileSize(target);
    // A missing file and a file over kMaxArchiveSize get different messages, the latter naming the
    // size in bytes; the size is checked before it is narrowed to 32 bits below.
    if (!size || *size > kMaxArchiveSize) {
        prompts.showError(archiveReadMessage(target, size ? "the file is too large (" +
                                                                std::to_string(*size) + " bytes)"
                                                          : "the file cannot be found"));
        return std::nullopt;
    }
    plan.archiveSize = *size;
    placeLevelAtEnd(plan.directory, level, static_cast<std::int32_t>(*size), current.extraA,
                    current.extraB);
    return plan;
}

// "Level 3 shared bytes in the file with levels 2 and 5, so it was moved behind the end of the
// file."
std::string movedLevelMessage(std::int32_t level, const std::vector<std::int32_t>& others) {
    // For {2, 5}: "levels 2" then, as the last one, " and 5"; for {1, 2, 3}: "levels 1, 2 and 3";
    // for {4}: "level 4". Called only with a non-empty list.
    std::string names = others.size() == 1 ? "level " : "levels ";
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (i > 0)
            names += i + 1 == others.size() ? " and " : ", ";
        names += std::to_string(others[i]);
    }
    return "Level " + std::to_string(level) + " shared bytes in the file with " + names +
           ", so it was moved behind the end of the file.";
}

} // namespace

WorkflowResult loadFile(CurrentLevel& current, Prompts& prompts, LevelChooser& chooser,
                        const std::string& openDirectory) {
    WorkflowResult result;
    const auto file = prompts.chooseFileToOpen(kArchiveOpenFilter, openDirectory);
    if (!file)
        return result;
    // Recorded as soon as the file is confirmed, even if the later choice is cancelled or refused.
    result.confirmedFile = *file;
    // The new path must be in place before openAndChooseLevel, which reads the directory from
    // current.archivePath.
    std::string previousPath = std::move(current.archivePath);
    current.archivePath = *file;
    if (openAndChooseLevel(current, prompts, chooser, result) != ChoiceEnd::Continued)
        current.archivePath = std::move(previousPath);
    return result;
}

WorkflowResult changeLevel(CurrentLevel& current, Prompts& prompts, LevelChooser& chooser) {
    WorkflowResult result;
    // Without an archive only the message is shown and every result flag stays false.
    if (current.archivePath.empty()) {
        prompts.showMessage(kNoFileSelectedMessage);
        return result;
    }
    openAndChooseLevel(current, prompts, chooser, result);
    return result;
}

WorkflowResult reloadLevel(CurrentLevel& current, Prompts& prompts) {
    WorkflowResult result;
    if (!current.hasLevel() || current.archivePath.empty())
        return result;
    // A local copy, since Reload does not use savedDirectory; it is restored when the level is
    // refused.
    const ArkDirectory previous = current.directory;
    if (Status read = readArchiveDirectory(current.archivePath, current.directory); !read.ok()) {
        prompts.showError(read.message());
        return result;
    }
    if (!openAndReport(current, current.levelNumber, prompts, result)) {
        current.directory = previous;
        return result;
    }
    result.renderMap = true;
    result.disableObjectCommands = true;
    return result;
}

bool saveLevel(CurrentLevel& current, Prompts& prompts) {
    if (!current.hasLevel() || current.archivePath.empty())
        return false;
    // A non-empty movedAwayFrom means the blocks went behind the end of the file; the message that
    // follows is a notice, and the save still counts as done.
    const LevelSave save =
        saveLevelBlocks(current.archivePath, current.levelNumber, current.archiveSize,
                        current.directory, current.buffers());
    if (!save.status.ok()) {
        prompts.showError(save.status.message());
        return false;
    }
    if (!save.movedAwayFrom.empty())
        prompts.showMessage(movedLevelMessage(current.levelNumber, save.movedAwayFrom));
    return true;
}

bool saveLevelAs(CurrentLevel& current, Prompts& prompts, const std::string& saveDirectory) {
    if (!current.hasLevel())
        return false;
    const auto target = prompts.chooseFileToSave(kSaveAsFilter, saveDirectory);
    if (!target)
        return false;
    current.saveAsPath = *target;
    // The prompt's default text is the current level number.
    const auto answer =
        prompts.askText(kSaveAsCaption, kSaveAsPrompt, std::to_string(current.levelNumber));
    if (!answer)
        return false;
    // Text that is no whole number and negative numbers are both refused before the target is
    // read.
    const auto level = parseWholeNumber(*answer);
    if (!level) {
        prompts.showMessage(notAWholeNumberMessage(*answer));
        return false;
    }
    if (*level < 0) {
        prompts.showMessage(kNegativeLevelMessage);
        return false;
    }

    auto plan = planSaveAs(current, *target, *level, prompts);
    if (!plan)
        return false;
    // Written with the planned directory; the state in memory changes only after this succeeds.
    if (Status written = writeLevelBlocks(*target, *level, plan->directory, current.buffers());
        !written.ok()) {
        prompts.showError(written.message());
        return false;
    }
    current.directory = plan->directory;
    // The target's size as measured before the level was written behind its end.
    current.archiveSize = plan->archiveSize;
    current.levelNumber = *level;
    current.archivePath = *target;
    return true;
}

} // namespace dm
