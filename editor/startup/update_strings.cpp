#include "update_strings.h"

#include "common/safe_file.h"
#include "resources/name_list_files.h"

#include <filesystem>

namespace dm {
namespace {

// Why a run of the tool gave no list, from what it said or else how it ended.
std::string toolFailure(const ProgramOutcome& outcome) {
    const std::string tool = StringToolFileName;
    switch (outcome.ending) {
    case ProgramOutcome::Ending::Crashed:
        return tool + " stopped before it finished.";
    case ProgramOutcome::Ending::TimedOut:
        return tool + " did not finish in time and was stopped.";
    default:
        break;
    }
    const std::size_t first = outcome.output.find_first_not_of(" \r\n\t");
    if (first == std::string::npos)
        return tool + " ended with exit status " + std::to_string(outcome.exitStatus) + ".";
    const std::size_t last = outcome.output.find_last_not_of(" \r\n\t");
    return outcome.output.substr(first, last - first + 1);
}

// The old list replaced by the new one, if the new one is a complete list.
Status replaceWithNewList(const std::string& path, const std::string& newPath,
                          const NameListFile& list) {
    const std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(newPath);
    if (!bytes ||
        !isCompleteNameList({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, list))
        return Status::failure(std::string(StringToolFileName) + " wrote no complete name list.");
    return replaceFileContents(path, *bytes);
}

// Runs the tool for one list and replaces the old list when it succeeded; true when it did.
bool renewList(const NameListFile& list, const std::string& path, const std::string& packPath,
               const std::string& tool, Prompts& prompts, ProgramLauncher& launcher) {
    const std::string newPath = path + NewListSuffix;
    const auto reportKept = [&](const std::string& reason) {
        prompts.showMessage("Could not renew " + std::string(list.FileName) +
                            "; the old list is kept.\n" + reason);
    };
    // The tool appends to an existing file, so a new list left over from an earlier run goes.
    std::error_code failure;
    std::filesystem::remove(newPath, failure);
    if (failure) {
        reportKept("Cannot remove \"" + newPath + "\": " + failure.message());
        return false;
    }
    const ProgramOutcome outcome =
        launcher.run(tool, updateStringsArguments(packPath, newPath, list));
    const Status renewed =
        outcome.ending == ProgramOutcome::Ending::Exited && outcome.exitStatus == 0
            ? replaceWithNewList(path, newPath, list)
            : Status::failure(toolFailure(outcome));
    std::filesystem::remove(newPath, failure);
    if (outcome.ending == ProgramOutcome::Ending::NotStarted)
        prompts.showError("Couldn't execute the application");
    else if (!renewed.ok())
        reportKept(renewed.message());
    return renewed.ok();
}

} // namespace

void updateStrings(const std::string& stringPackPath, const EditorDirectories& directories,
                   Prompts& prompts, ProgramLauncher& launcher) {
    if (stringPackPath.empty()) {
        prompts.showMessage("No T64.TR File Selected!");
        return;
    }
    const std::string tool = directories.program + StringToolFileName;
    std::size_t renewed = 0;
    for (const NameListFile& list : nameListFiles()) {
        const std::string path = nameListPath(directories.settings, list.FileName);
        std::error_code unknown;
        if (!std::filesystem::exists(path, unknown)) {
            prompts.showMessage(std::string(list.DeletionMessage));
            continue;
        }
        if (renewList(list, path, stringPackPath, tool, prompts, launcher))
            ++renewed;
    }
    if (renewed == 0)
        prompts.showMessage("No changes made!");
    else
        prompts.showMessage(std::to_string(renewed) + " of " +
                            std::to_string(nameListFiles().size()) +
                            " name lists renewed.\nDelvemark must be restarted for changes to "
                            "take effect!");
}

} // namespace dm
