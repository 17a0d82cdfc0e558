#pragma once
// One run of the tool: the command line, the pack, one command, and the exit status.

#include <ostream>
#include <span>
#include <string>

namespace lexipak {

inline constexpr int exitSuccess = 0;
inline constexpr int exitFailure = 1; // after any error message
inline constexpr int exitUsage = 2;   // fewer than three arguments: the usage text

// Runs the command given by the program's arguments (without the program name), each argument one
// word as given, printing the console messages to `out`, and returns the exit status.
int runLexipak(std::span<const std::string> words, std::ostream& out);

} // namespace lexipak
