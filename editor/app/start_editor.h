#pragma once
// The editor's window program: the main window with its dialogs, and the event loop.

#include "common/editor_directories.h"

namespace dm {

// Runs until the main window is closed; returns the event loop's exit status. Besides the
// toolkit's own options, the arguments may name an archive and a level to open at start
// ("delvemark ARCHIVE [LEVEL]"); other arguments print the usage, naming an unknown option, and end
// with the usage error status before the window system starts.
int startEditor(int argc, char** argv, const EditorDirectories& directories);

} // namespace dm
