#pragma once
// The editor's window program: the main window with its dialogs, and the event loop.

#include "common/editor_directories.h"

namespace dm {

// Runs until the main window is closed; returns the event loop's exit status. The arguments the
// toolkit leaves may name an archive and a level to open at start ("delvemark ARCHIVE [LEVEL]");
// other arguments print the usage and end with the usage error status.
int startEditor(int argc, char** argv, const EditorDirectories& directories);

} // namespace dm
