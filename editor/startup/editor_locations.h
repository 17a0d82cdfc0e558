#pragma once
// Where the editor finds its own files. A copy whose directory it may write (the demo installation,
// a portable copy) keeps everything beside the program. An installed copy, whose directory it may
// not write or whose companions lie only in the installed data directory (an installation under a
// prefix the user owns, such as ~/.local), reads its companions (lvstuff.dat, the start pictures)
// from the installed data directory and reads and writes delvemark.cfg and the four name lists in
// the user's configuration directory: $XDG_CONFIG_HOME/delvemark/, or ~/.config/delvemark/ when
// that is not set.

#include "common/editor_directories.h"
#include "common/status.h"

#include <string>

namespace dm {

// What the running system tells about the program's place.
struct ProgramPlace {
    std::string programDirectory; // with its trailing "/"
    bool programDirectoryWritable = true;
    // The installed data directory holds lvstuff.dat and the program directory does not.
    bool companionsInstalled = false;
    std::string configHome; // $XDG_CONFIG_HOME, empty when not set
    std::string home;       // $HOME, empty when not set
};

// The three directories for the place. Without a configuration directory to write in (no $HOME),
// everything stays beside the program.
EditorDirectories locateEditorDirectories(const ProgramPlace& place);

// The place of the running program: its directory, whether it may write there, the environment.
ProgramPlace runningProgramPlace();

// An installed copy's settings directory, created when missing. A new one also gets the four name
// lists as empty files, so the editor starts without a missing-file message and Update Strings
// (which renews only the lists that exist) can fill them. Nothing to do for a copy that
// keeps its settings beside the program.
Status prepareSettingsDirectory(const EditorDirectories& directories);

} // namespace dm
