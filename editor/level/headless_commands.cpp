#include "headless_commands.h"

#include "archive/read_archive_directory.h"
#include "choose_level_list.h"
#include "common/scripted_prompts.h"
#include "common/whole_number_text.h"
#include "level_workflows.h"

#include <filesystem>
#include <memory>

namespace dm {
namespace {

struct Command {
    const char* name;
    std::size_t argumentCount;
    const char* usage;
    int (*run)(const std::vector<std::string>& args, const std::string& programDirectory,
               std::ostream& out, std::ostream& err);
};

std::optional<std::int32_t> levelArgument(const std::string& text, std::ostream& err) {
    const auto level = parseWholeNumber(text);
    if (!level)
        err << notAWholeNumberMessage(text) << '\n';
    return level;
}

int reportMessages(const ScriptedPrompts& prompts, bool succeeded, std::ostream& err) {
    for (const std::string& message : prompts.messages())
        err << message << '\n';
    return succeeded ? 0 : kHeadlessFailure;
}

int listLevels(const std::vector<std::string>& args, const std::string&, std::ostream& out,
               std::ostream& err) {
    ArkDirectory directory;
    if (Status read = readArchiveDirectory(args[1], directory); !read.ok()) {
        err << read.message() << '\n';
        return kHeadlessFailure;
    }
    for (const std::string& line : chooseLevelLines(directory))
        out << line << '\n';
    return 0;
}

int saveLevelCommand(const std::vector<std::string>& args, const std::string& programDirectory,
                     std::ostream& out, std::ostream& err) {
    const auto current = openLevelForCommand(args[1], args[2], programDirectory, err);
    if (!current)
        return kHeadlessFailure;
    ScriptedPrompts prompts;
    const bool saved = saveLevel(*current, prompts);
    if (saved)
        out << "Saved level " << current->levelNumber << " of " << args[1] << '\n';
    return reportMessages(prompts, saved, err);
}

int copyLevelCommand(const std::vector<std::string>& args, const std::string& programDirectory,
                     std::ostream& out, std::ostream& err) {
    const auto current = openLevelForCommand(args[1], args[2], programDirectory, err);
    if (!current)
        return kHeadlessFailure;
    const std::int32_t sourceLevel = current->levelNumber;
    ScriptedPrompts prompts;
    prompts.answer(args[3]);
    prompts.answer(args[4]);
    const bool saved = saveLevelAs(*current, prompts, {});
    if (saved)
        out << "Copied level " << sourceLevel << " of " << args[1] << " to level "
            << current->levelNumber << " of " << args[3] << '\n';
    return reportMessages(prompts, saved, err);
}

constexpr Command kCommands[] = {
    {"--levels", 2, "--levels ARCHIVE", listLevels},
    {"--save", 3, "--save ARCHIVE LEVEL", saveLevelCommand},
    {"--copy-level", 5, "--copy-level ARCHIVE LEVEL TARGET TARGETLEVEL", copyLevelCommand},
};

} // namespace

std::unique_ptr<CurrentLevel> openLevelForCommand(const std::string& archive,
                                                  const std::string& levelText,
                                                  const std::string& programDirectory,
                                                  std::ostream& err) {
    const auto level = levelArgument(levelText, err);
    if (!level)
        return nullptr;
    auto current = std::make_unique<CurrentLevel>();
    current->archivePath = archive;
    current->newLevelTemplate = readNewLevelTemplate(
        (std::filesystem::path(programDirectory) / kNewLevelTemplateFileName).string());
    if (Status read = readArchiveDirectory(archive, current->directory); !read.ok()) {
        err << read.message() << '\n';
        return nullptr;
    }
    if (LevelOpening opening = openLevel(*current, *level); !opening.status.ok()) {
        err << opening.status.message() << '\n';
        return nullptr;
    }
    return current;
}

std::optional<int> runHeadlessCommand(const std::vector<std::string>& args,
                                      const std::string& programDirectory, std::ostream& out,
                                      std::ostream& err) {
    if (args.empty())
        return std::nullopt;
    for (const Command& command : kCommands) {
        if (args[0] != command.name)
            continue;
        if (args.size() != command.argumentCount) {
            err << "Usage: delvemark " << command.usage << '\n';
            return kHeadlessUsageError;
        }
        return command.run(args, programDirectory, out, err);
    }
    return std::nullopt;
}

} // namespace dm
