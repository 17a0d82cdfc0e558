/*
 * Finds the table entry whose name equals the first argument, checks the number of words after it
 * against the entry's bounds, and runs the entry with those words. It also builds the usage form
 * printed when that number is wrong.
 */
#include "headless_command.h"

namespace dm {

std::string commandForm(const HeadlessCommand& command) {
    std::string form("delvemark ");
    form.append(command.name);
    // A command without operands ends at its name, with no trailing blank.
    if (!command.operands.empty())
        form.append(" ").append(command.operands);
    return form;
}

std::optional<int> runHeadlessCommand(std::span<const HeadlessCommand> table,
                                      const std::vector<std::string>& args,
                                      const EditorDirectories& directories, std::ostream& out,
                                      std::ostream& err) {
    if (args.empty())
        return std::nullopt;
    // The first entry with a matching name is the one used.
    for (const HeadlessCommand& command : table) {
        if (args[0] != command.name)
            continue;
        // args is not empty here, so subspan(1) is valid and gives an empty list when only the
        // name was passed.
        const std::span<const std::string> operands = std::span(args).subspan(1);
        if (operands.size() < command.minimumOperands ||
            operands.size() > command.maximumOperands) {
            err << "Usage: " << commandForm(command) << '\n';
            return kHeadlessUsageError;
        }
        return command.run({operands, directories, out, err});
    }
    return std::nullopt;
}

} // namespace dm
