#pragma once
// The user workflows that move levels between archives and memory: Load File, Change Level,
// Reload, Save and Save As. They talk to the user only through Prompts and the LevelChooser and
// report back what the window has to update, so the window stays a shell.

#include "common/prompts.h"
#include "current_level.h"
#include "level_chooser.h"

#include <string>

namespace dm {

inline constexpr const char* kArchiveOpenFilter = "ARK Files|*.ark|All files|*.*";
inline constexpr const char* kSaveAsFilter = "ARK Files|*.ARK";
inline constexpr const char* kNoFileSelectedMessage = "No File Selected!";
inline constexpr const char* kNotEnoughBlocksMessage = "Not enough blocks in file!";
inline constexpr const char* kNegativeLevelMessage = "Level numbers start at 0!";
inline constexpr const char* kSaveAsCaption = "Save to Level Nr:";
inline constexpr const char* kSaveAsPrompt = "Level nr:";

// File and Level menu items that become enabled; none is ever disabled again.
struct MenuCommands {
    bool reload = false;
    bool save = false;
    bool saveAs = false;
    bool checkObjectList = false;
    bool operator==(const MenuCommands&) const = default;
};

// What the window does after a workflow.
struct WorkflowResult {
    MenuCommands enable;
    bool levelOpened = false; // a level was read or set up anew: its edit history starts over
    bool disableObjectCommands = false; // the object commands of the Edit menu
    bool clearObjectTree = false;
    bool renderMap = false;
    bool renderTextureStrip = false;
    std::string confirmedFile; // the file confirmed in the open dialog; empty when cancelled
};

// "Load File": the open dialog, then the directory of the chosen archive and the Choose Level
// dialog. A Cancel in that dialog, or an archive or level that is refused, leaves the previous
// archive, its directory and the level in memory exactly as they were.
WorkflowResult loadFile(CurrentLevel& current, Prompts& prompts, LevelChooser& chooser,
                        const std::string& openDirectory);

// "Change Level": the Choose Level dialog on the current archive, its directory read anew.
WorkflowResult changeLevel(CurrentLevel& current, Prompts& prompts, LevelChooser& chooser);

// "Reload": reads the archive's directory and the current level again, so the level shows what
// the file holds (also for a level whose blocks were placed behind the end and not yet saved).
WorkflowResult reloadLevel(CurrentLevel& current, Prompts& prompts);

// "Save": writes the directory and the level's blocks into the archive. A level whose level block
// or texture map shares bytes with another level goes behind the end of the file instead, and a
// message names the other level. True when saved.
bool saveLevel(CurrentLevel& current, Prompts& prompts);

// "Save As": the save dialog and the level number prompt, then the level's blocks go behind the
// end of the target under the new number, and the target becomes the archive in use. Anything
// refused or failed leaves the state in memory and the target file as they were. True when saved.
bool saveLevelAs(CurrentLevel& current, Prompts& prompts, const std::string& saveDirectory);

} // namespace dm
