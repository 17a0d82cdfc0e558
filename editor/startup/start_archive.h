#pragma once
// The archive named on the command line, "delvemark ARCHIVE [LEVEL]": the window opens it at start
// as Load File does with a file confirmed in the open dialog. With a level the Choose Level dialog
// is skipped; without one it is shown for the archive.

#include "common/prompts.h"
#include "level/current_level.h"
#include "level/level_chooser.h"
#include "level/level_workflows.h"

#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace dm {

// The window's command-line form.
inline constexpr const char* kWindowForm = "delvemark [ARCHIVE [LEVEL]]";

struct StartArchive {
    std::string archive;              // made absolute, as the open dialog gives it
    std::optional<std::string> level; // as typed; read when the archive is opened
    bool operator==(const StartArchive&) const = default;
};

struct StartArguments {
    std::optional<StartArchive> archive; // none: the window starts with no archive
    bool usageError = false;
    std::string unknownOption; // the first option that is neither a command nor the toolkit's
};

// Reads the program's arguments before the toolkit starts, passing over the toolkit's own options:
// none, an archive, or an archive and a level. More arguments, or any other word that starts with
// "-", are a usage error.
StartArguments parseStartArguments(std::span<const std::string> args);

// The usage error on standard error: the unknown option, if there is one, and the usage line.
void printStartUsageError(std::ostream& err, const StartArguments& start);

// Opens the archive as Load File does. A level that is not a whole number, or that the archive has
// no slot for, is reported and nothing is opened, as after a Cancel.
WorkflowResult openStartArchive(CurrentLevel& current, Prompts& prompts, LevelChooser& chooser,
                                const StartArchive& start);

} // namespace dm
