#pragma once
// The commands that take a level to its text form and back and compare two levels, run without a
// window (see editor/startup/command_table). "-" stands for standard output or input.
//   --export-level ARCHIVE LEVEL FILE.json [--all-objects]
//   --import-level FILE.json ARCHIVE LEVEL [--strict]     through Save As's checks and placement
//   --diff ARCHIVE LEVEL ARCHIVE2 LEVEL2                  either side may be a FILE.json instead
// Results go to the call's `out`, messages to its `err`; each returns the exit status. --diff
// returns 0 when the levels are the same, 1 when they differ and 2 on any error, as diff does.

#include "common/headless_command.h"

#include <string_view>

namespace dm {

inline constexpr std::string_view kExportLevelOperands = "ARCHIVE LEVEL FILE.json [--all-objects]";
inline constexpr std::string_view kImportLevelOperands = "FILE.json ARCHIVE LEVEL [--strict]";
inline constexpr std::string_view kDiffOperands = "ARCHIVE LEVEL ARCHIVE2 LEVEL2";

inline constexpr int kDiffFoundDifferences = 1;
inline constexpr int kDiffFailure = 2;

int exportLevelCommand(const CommandCall& call);
int importLevelCommand(const CommandCall& call);
int diffLevelsCommand(const CommandCall& call);

} // namespace dm
