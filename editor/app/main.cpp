// Delvemark: runs a command of the command table when the arguments name one, and the editor
// window otherwise.

#include "startup/command_table.h"
#include "startup/editor_locations.h"
#include "start_editor.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const dm::EditorDirectories directories =
        dm::locateEditorDirectories(dm::runningProgramPlace());
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto status = dm::runHeadlessCommand(dm::editorCommands(), arguments, directories,
                                                   std::cout, std::cerr))
        return *status;
    return dm::startEditor(argc, argv, directories);
}
