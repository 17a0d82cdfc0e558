#pragma once
// Whole program runs for the figures that time processes from start to end.

#include <string>
#include <vector>

namespace dm::bench {

// A program built beside the suite.
std::string programPath(const char* name);

// Runs the program (a path, or a name looked up in PATH) to its end with its output discarded;
// returns whether it ended with status 0.
bool runProgram(std::vector<std::string> arguments);

} // namespace dm::bench
