#pragma once
// The File menu's "Export Level as JSON..." and "Import Level from JSON..." without the toolkit:
// they ask for the file through Prompts and work on the level in memory.

#include "common/prompts.h"
#include "level/current_level.h"
#include "resources/name_lists.h"

namespace dm {

// Writes the level in memory, extra blocks included, to the file the user chooses. True when
// written; a failure is shown.
bool exportLevelAsText(const CurrentLevel& current, const NameLists& names, Prompts& prompts);

// Reads the file the user chooses and, when all of it is valid, puts its level block and texture
// map in place of the level's (the edit history makes that one step). The level keeps its own
// extra blocks: the history does not hold them, and their place in the archive belongs to the
// open and save workflows; when the file's differ the user is told, and --import-level writes
// them. Refusals and warnings are shown. True when the level in memory was replaced.
bool importLevelFromText(CurrentLevel& current, Prompts& prompts);

} // namespace dm
