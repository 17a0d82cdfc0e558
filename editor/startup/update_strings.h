#pragma once
// "Update Strings": renews the four name lists in the editor's settings directory, where the next
// start reads them, by running lexipak (beside the editor) once per list on the game's string
// pack. The new names show at the next start.

#include "common/editor_directories.h"
#include "common/prompts.h"
#include "uicore/program_launcher.h"

#include <string>

namespace dm {

inline constexpr const char* StringToolFileName = "lexipak";

// Where the tool writes a list before it replaces the old one: beside it, the name plus this.
inline constexpr const char* NewListSuffix = ".new";

// For each list that exists, the tool writes the new list into a new file beside it and the
// editor waits for it; the old list is replaced (written safely) only when the tool ended with
// status 0 and the new file is a complete list. Otherwise the old list stays, the new file is
// removed, and a message names the list and the reason. A list that does not exist is reported
// with its own message and skipped; a tool that cannot be started is reported in the "Error" box.
// The closing message counts the lists renewed.
void updateStrings(const std::string& stringPackPath, const EditorDirectories& directories,
                   Prompts& prompts, ProgramLauncher& launcher);

} // namespace dm
