#pragma once
// Writing the whole demo game data set into a directory.

#include "common/status.h"

#include <string>

namespace dm::demo {

struct DemoDataOptions {
    std::string outputDirectory;
    bool keepExistingArchive = false; // leave an existing lev.ark (and the user's edits) alone
    std::string sheetDirectory;       // when set: contact sheets of the pictures, as PPM files
};

// Writes pals.dat, T64.TR, doors.gr, strings.pak, lev.ark, lvstuff.dat, wall1f3.bmp and
// wall1h4.bmp, each through a temporary file. The output is the same, byte for byte, on every run.
Status writeDemoData(const DemoDataOptions& options);

} // namespace dm::demo
