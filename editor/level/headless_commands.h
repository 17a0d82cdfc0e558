#pragma once
// The level commands for scripted work, run without a window (see editor/startup/command_table):
//   --levels ARCHIVE                                 the Choose Level list, one line per level
//   --save ARCHIVE LEVEL                             open the level and Save it
//   --copy-level ARCHIVE LEVEL TARGET TARGETLEVEL    open the level and Save As into TARGET
// Results go to the call's `out`, messages to its `err`; each returns the exit status.

#include "common/headless_command.h"
#include "current_level.h"

#include <memory>

namespace dm {

int listLevelsCommand(const CommandCall& call);
int saveLevelCommand(const CommandCall& call);
int copyLevelCommand(const CommandCall& call);

// The archive's directory read and `levelText` opened as the current level, an empty slot becoming
// a new level from the template among the companions; nothing after telling why on `call.err`.
std::unique_ptr<CurrentLevel> openLevelForCommand(const std::string& archive,
                                                  const std::string& levelText,
                                                  const CommandCall& call);

} // namespace dm
