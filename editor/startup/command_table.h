#pragma once
// The editor's command line: the window form "delvemark [ARCHIVE [LEVEL]]" and the table of the
// commands that run without a window, which serves dispatch, their usage lines and --help.

#include "common/headless_command.h"

#include <ostream>
#include <span>

namespace dm {

std::span<const HeadlessCommand> editorCommands();

// Every command-line form with what it does, the exit statuses, and where this copy keeps its
// files.
void printEditorHelp(std::ostream& out, const EditorDirectories& directories);

} // namespace dm
