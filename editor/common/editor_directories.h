#pragma once
// The three places of the editor's own files. A copy in a folder of its own keeps them all beside
// the program; an installed copy reads its companions from the installed data directory and keeps
// what it writes in the user's configuration directory. Each path ends with "/" (empty: the
// working directory).

#include <string>
#include <utility>

namespace dm {

struct EditorDirectories {
    // Everything beside the program.
    EditorDirectories(std::string programDirectory = {})
        : program(programDirectory), companions(programDirectory),
          settings(std::move(programDirectory)) {}
    EditorDirectories(std::string programDirectory, std::string companionDirectory,
                      std::string settingsDirectory)
        : program(std::move(programDirectory)), companions(std::move(companionDirectory)),
          settings(std::move(settingsDirectory)) {}

    std::string program;    // the executable; lexipak lies beside it
    std::string companions; // read only: lvstuff.dat and the start pictures
    std::string settings;   // read and written: delvemark.cfg and the four name lists

    bool operator==(const EditorDirectories&) const = default;
};

} // namespace dm
