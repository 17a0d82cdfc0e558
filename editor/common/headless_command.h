#pragma once
// A command-line command of the editor that runs without a window: its name, the words it takes,
// its line in the help, and the function that runs it. Each area offers run functions; the
// program's table of commands (editor/startup/command_table) lists them, and the one dispatcher
// below serves them all.

#include "editor_directories.h"

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

inline constexpr int kHeadlessFailure = 1;
inline constexpr int kHeadlessUsageError = 2;

struct CommandCall {
    std::span<const std::string> operands; // the words after the command's name
    const EditorDirectories& directories;
    std::ostream& out; // results
    std::ostream& err; // messages
};

struct HeadlessCommand {
    std::string_view name;        // "--render"
    std::string_view operands;    // "ARCHIVE LEVEL OUT.png", as the usage shows them
    std::string_view description; // one line of the help
    std::size_t minimumOperands;
    std::size_t maximumOperands;
    int (*run)(const CommandCall& call); // the exit status: 0 on success
};

// "delvemark --render ARCHIVE LEVEL OUT.png".
std::string commandForm(const HeadlessCommand& command);

// The command of `table` that args[0] names, run with the words after it; a wrong number of them
// prints "Usage: " and the command's form on `err` and gives kHeadlessUsageError. Nothing when
// args[0] names no command of the table.
std::optional<int> runHeadlessCommand(std::span<const HeadlessCommand> table,
                                      const std::vector<std::string>& args,
                                      const EditorDirectories& directories, std::ostream& out,
                                      std::ostream& err);

} // namespace dm
