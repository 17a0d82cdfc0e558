#pragma once
// The editor's window program: the main window with its dialogs, and the event loop.

#include <string>

namespace dm {

// Runs until the main window is closed; returns the event loop's exit status.
int startEditor(int argc, char** argv, const std::string& programDirectory);

} // namespace dm
