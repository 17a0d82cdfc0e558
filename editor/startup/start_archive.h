#pragma once
// The archive named on the command line, "delvemark ARCHIVE [LEVEL]": the window opens it at start
// as Load File does with a file confirmed in the open dialog. With a level the Choose Level dialog
// is skipped; without one it is shown for the archive.

#include "common/prompts.h"
#include "level/current_level.h"
#include "level/level_chooser.h"
#include "level/level_workflows.h"

#include <optional>
#include <string>
#include <vector>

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
};

// Reads the arguments that are left after the toolkit took its own: none, an archive, or an
// archive and a level. More arguments, or an option that is no command, are a usage error.
StartArguments parseStartArguments(const std::vector<std::string>& args);

// Opens the archive as Load File does. A level that is not a whole number, or that the archive has
// no slot for, is reported and nothing is opened, as after a Cancel.
WorkflowResult openStartArchive(CurrentLevel& current, Prompts& prompts, LevelChooser& chooser,
                                const StartArchive& start);

} // namespace dm
