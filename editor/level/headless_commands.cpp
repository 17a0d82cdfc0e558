/*
 * Runs the level commands without a window. Each command opens the archive through
 * openLevelForCommand. It then uses the same save workflows as the window, answering their
 * questions from a ScriptedPrompts filled beforehand. Collected prompt messages go to err after
 * any success line on out, and the exit status is 0 or kHeadlessFailure.
 */
#include "headless_commands.h"

#include "archive/read_archive_directory.h"
#include "choose_level_list.h"
#include "common/scripted_prompts.h"
#include "common/whole_number_text.h"
#include "level_workflows.h"
#include "new_level_template.h"

namespace dm {
namespace {

int reportMessages(const ScriptedPrompts& prompts, bool succeeded, std::ostream& err) {
    // Messages are written whether or not the command succeeded, so a failed save still explains
    // itself.
    for (const std::string& message : prompts.messages())
        err << message << '\n';
    return succeeded ? 0 : kHeadlessFailure;
}

} // namespace

std::unique_ptr<CurrentLevel> openLevelForCommand(const std::string& archive,
                                                  const std::string& levelText,
                                                  const CommandCall& call) {
    const auto level = parseWholeNumber(levelText);
    // The level text is checked first, so a bad number fails without reading the archive.
    if (!level) {
        call.err << notAWholeNumberMessage(levelText) << '\n';
        return nullptr;
    }
    auto current = std::make_unique<CurrentLevel>();
    current->archivePath = archive;
    // The template is read before openLevel, which needs it when the chosen slot is empty.
    current->newLevelTemplate =
        readNewLevelTemplate(call.directories.companions + kNewLevelTemplateFileName);
    if (Status read = readArchiveDirectory(archive, current->directory); !read.ok()) {
        call.err << read.message() << '\n';
        return nullptr;
    }
    if (LevelOpening opening = openLevel(*current, *level); !opening.status.ok()) {
        call.err << opening.status.message() << '\n';
        return nullptr;
    }
    return current;
}

int listLevelsCommand(const CommandCall& call) {
    ArkDirectory directory;
    if (Status read = readArchiveDirectory(call.operands[0], directory); !read.ok()) {
        call.err << read.message() << '\n';
        return kHeadlessFailure;
    }
    for (const std::string& line : chooseLevelLines(directory))
        call.out << line << '\n';
    return 0;
}

int saveLevelCommand(const CommandCall& call) {
    const std::string& archive = call.operands[0];
    const auto current = openLevelForCommand(archive, call.operands[1], call);
    if (!current)
        return kHeadlessFailure;
    ScriptedPrompts prompts;
    const bool saved = saveLevel(*current, prompts);
    if (saved)
        call.out << "Saved level " << current->levelNumber << " of " << archive << '\n';
    return reportMessages(prompts, saved, call.err);
}

int copyLevelCommand(const CommandCall& call) {
    const std::string& archive = call.operands[0];
    const std::string& target = call.operands[2];
    const auto current = openLevelForCommand(archive, call.operands[1], call);
    if (!current)
        return kHeadlessFailure;
    // The number is kept before saveLevelAs runs, because saveLevelAs moves the current level to
    // the target level number reported below.
    const std::int32_t sourceLevel = current->levelNumber;
    ScriptedPrompts prompts;
    // The answers are queued in order: the target archive path, then the target level text.
    prompts.answer(target);
    prompts.answer(call.operands[3]);
    const bool saved = saveLevelAs(*current, prompts, {});
    if (saved)
        call.out << "Copied level " << sourceLevel << " of " << archive << " to level "
                 << current->levelNumber << " of " << target << '\n';
    return reportMessages(prompts, saved, call.err);
}

} // namespace dm
