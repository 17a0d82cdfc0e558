#pragma once
// "Update Strings": regenerates the four name lists in the editor's settings directory, where the
// next start reads them, by running lexipak (beside the editor) once per list on the game's string
// pack. The runs are not waited for; the new names show at the next
// start.

#include "common/editor_directories.h"
#include "common/prompts.h"
#include "ui/program_launcher.h"

#include <string>

namespace dm {

inline constexpr const char* StringToolFileName = "lexipak";

// Deletes each list file and starts the tool for it, with the messages of the command: a list
// whose file cannot be deleted is reported and skipped, a tool that cannot be started is reported
// in the "Error" box, and the closing message tells whether any list was deleted.
void updateStrings(const std::string& stringPackPath, const EditorDirectories& directories,
                   Prompts& prompts, ProgramLauncher& launcher);

} // namespace dm
