#pragma once
// The question before the level in memory is dropped (Load File, Change Level, Reload, Exit,
// closing the window) while it holds edits that were not saved.

#include "common/prompts.h"
#include "edit_history.h"

namespace dm {

inline constexpr const char* kUnsavedChangesQuestion = "The level has unsaved changes.";

// True when the caller may go on: nothing unsaved, Discard, or Save and the save succeeded (a
// failed save is reported and keeps the level as it is). Cancel: false, nothing changed.
bool mayDropLevel(CurrentLevel& level, EditHistory& history, Prompts& prompts);

} // namespace dm
