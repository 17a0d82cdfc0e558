// Delvemark: runs a headless command when the arguments name one, and the editor window otherwise.

#include "level/headless_commands.h"
#include "objects/objects_command.h"
#include "program_directory.h"
#include "start_editor.h"
#include "view/render_command.h"

#include <iostream>
#include <string>
#include <vector>

// Each headless runner returns a status only when the arguments are its command. The first that
// does ends the program with that status, in this order. Any other arguments open the editor.
int main(int argc, char** argv) {
    const std::string programDirectory = dm::executableDirectory();
    // argv[0], the program's own path, is left out.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto status =
            dm::runHeadlessCommand(arguments, programDirectory, std::cout, std::cerr))
        return *status;
    if (const auto status = dm::runRenderCommand(arguments, std::cout, std::cerr))
        return *status;
    if (const auto status =
            dm::runObjectsCommand(arguments, programDirectory, std::cout, std::cerr))
        return *status;
    return dm::startEditor(argc, argv, programDirectory);
}
