#include "update_strings.h"

#include "resources/name_list_files.h"

#include <cstdio>

namespace dm {

void updateStrings(const std::string& stringPackPath, const EditorDirectories& directories,
                   Prompts& prompts, ProgramLauncher& launcher) {
    if (stringPackPath.empty()) {
        prompts.showMessage("No T64.TR File Selected!");
        return;
    }
    const std::string tool = directories.program + StringToolFileName;
    bool anyChanged = false;
    for (const NameListFile& list : nameListFiles()) {
        // The tool appends to an existing list, so the old one has to go first.
        if (std::remove(nameListPath(directories.settings, list.FileName).c_str()) != 0) {
            prompts.showMessage(std::string(list.DeletionMessage));
            continue;
        }
        anyChanged = true;
        if (!launcher.startDetached(
                tool, updateStringsArguments(stringPackPath, directories.settings, list)))
            prompts.showError("Couldn't execute the application");
    }
    prompts.showMessage(anyChanged ? "Delvemark must be restarted for changes to take effect!"
                                   : "No changes made!");
}

} // namespace dm
