#pragma once
// The object list check and the object search for scripted work, run without a window (see
// editor/startup/command_table):
//   --check ARCHIVE LEVEL    "No Errors Found!" and status 0, or one line per report row, its
//                            five columns separated by tabs, and status 3
//   --find ARCHIVE LEVEL N   the messages Find Object shows for object N, one per line
// Object names come from the name lists in the settings directory; messages go to `err`.

#include "common/headless_command.h"

namespace dm {

inline constexpr int kCheckFoundErrors = 3;

int checkObjectListCommand(const CommandCall& call);
int findObjectCommand(const CommandCall& call);

} // namespace dm
