#pragma once
// The suite's files: one scratch directory for the run (the tests' own kind, removed when the run
// ends), and the demo game data generated into it once.

#include <string>

namespace dm::bench {

// The run's scratch directory, with a trailing "/".
const std::string& scratchDirectory();

// The demo data set (pals.dat, T64.TR, doors.gr, strings.pak, lev.ark, ...), written on first use.
const std::string& demoDataDirectory();

} // namespace dm::bench
