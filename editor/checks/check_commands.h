#pragma once
// The object list check and the object search for scripted work, run without a window:
//   --check ARCHIVE LEVEL    "No Errors Found!" and status 0, or one line per report row, its
//                            five columns separated by tabs, and status 3
//   --find ARCHIVE LEVEL N   the messages Find Object shows for object N, one per line
// Object names come from the name lists next to the program. Messages go to `err`.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dm {

inline constexpr int kCheckFoundErrors = 3;

// The exit status, or nothing when args[0] names neither command.
std::optional<int> runCheckCommand(const std::vector<std::string>& args,
                                   const std::string& programDirectory, std::ostream& out,
                                   std::ostream& err);

} // namespace dm
