#pragma once
// The editor's commands for scripted work, run without a window:
//   --levels ARCHIVE                                 the Choose Level list, one line per level
//   --save ARCHIVE LEVEL                             open the level and Save it
//   --copy-level ARCHIVE LEVEL TARGET TARGETLEVEL    open the level and Save As into TARGET
// Results go to `out`, messages to `err`.

#include "current_level.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dm {

inline constexpr int kHeadlessFailure = 1;
inline constexpr int kHeadlessUsageError = 2;

// The archive's directory read and `levelText` opened as the current level (an empty slot as a new
// level from the template next to the program), or nothing after telling why on `err`.
std::unique_ptr<CurrentLevel> openLevelForCommand(const std::string& archive,
                                                  const std::string& levelText,
                                                  const std::string& programDirectory,
                                                  std::ostream& err);

// `args` are the command-line arguments after the program name; `programDirectory` is the
// directory of the executable, where the new-level template lies. Returns the exit status (0 on
// success), or nothing when the arguments are not a headless command.
std::optional<int> runHeadlessCommand(const std::vector<std::string>& args,
                                      const std::string& programDirectory, std::ostream& out,
                                      std::ostream& err);

} // namespace dm
