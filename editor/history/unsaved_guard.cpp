/*
 * Decides whether the level may be dropped: an unmodified level passes at once, otherwise the
 * answer to the save question decides. After a successful Save the history is marked saved, so it
 * no longer reports the level as modified.
 */
#include "unsaved_guard.h"

#include "level/level_workflows.h"

namespace dm {

bool mayDropLevel(CurrentLevel& level, EditHistory& history, Prompts& prompts) {
    if (!history.modified(level))
        return true;
    switch (prompts.askToSaveChanges(kUnsavedChangesQuestion)) {
    case SaveChoice::Save:
        if (!saveLevel(level, prompts))
            return false;
        history.markSaved(level);
        return true;
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

} // namespace dm
