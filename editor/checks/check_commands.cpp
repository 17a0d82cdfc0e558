#include "check_commands.h"

#include "common/whole_number_text.h"
#include "find_object.h"
#include "level/headless_commands.h"
#include "object_check.h"
#include "report_rows.h"

#include <memory>

namespace dm {
namespace {

inline constexpr const char* kNoErrorsMessage = "No Errors Found!";

int checkCommand(const std::vector<std::string>& args, const std::string& programDirectory,
                 std::ostream& out, std::ostream& err) {
    const auto current = openLevelForCommand(args[1], args[2], programDirectory, err);
    if (!current)
        return kHeadlessFailure;
    const std::vector<ObjectError> errors = checkObjectList(current->levelBlock);
    if (errors.empty()) {
        out << kNoErrorsMessage << '\n';
        return 0;
    }
    // A missing list leaves its names empty, as in the window.
    auto names = std::make_unique<NameLists>();
    (void)loadNameLists(programDirectory, *names);
    ErrorTexts texts;
    fillErrorTexts(texts);
    for (const ReportRow& row : reportRows(errors, current->levelBlock, *names, texts))
        out << reportLine(row) << '\n';
    return kCheckFoundErrors;
}

int findCommand(const std::vector<std::string>& args, const std::string& programDirectory,
                std::ostream& out, std::ostream& err) {
    const std::optional<std::int32_t> number = parseWholeNumber(args[3]);
    if (!number || *number < 0 || *number >= kObjectCount) {
        err << (number ? kObjectNumberRangeMessage : notAWholeNumberMessage(args[3])) << '\n'
            << "Usage: delvemark --find ARCHIVE LEVEL N\n";
        return kHeadlessUsageError;
    }
    const auto current = openLevelForCommand(args[1], args[2], programDirectory, err);
    if (!current)
        return kHeadlessFailure;
    for (const std::string& message : findObjectMessages(current->levelBlock, *number))
        out << message << '\n';
    return 0;
}

struct CheckCommand {
    const char* name;
    std::size_t argumentCount;
    const char* usage;
    int (*run)(const std::vector<std::string>&, const std::string&, std::ostream&, std::ostream&);
};

constexpr CheckCommand kCommands[] = {
    {"--check", 3, "--check ARCHIVE LEVEL", checkCommand},
    {"--find", 4, "--find ARCHIVE LEVEL N", findCommand},
};

} // namespace

std::optional<int> runCheckCommand(const std::vector<std::string>& args,
                                   const std::string& programDirectory, std::ostream& out,
                                   std::ostream& err) {
    if (args.empty())
        return std::nullopt;
    for (const CheckCommand& command : kCommands) {
        if (args[0] != command.name)
            continue;
        if (args.size() != command.argumentCount) {
            err << "Usage: delvemark " << command.usage << '\n';
            return kHeadlessUsageError;
        }
        return command.run(args, programDirectory, out, err);
    }
    return std::nullopt;
}

} // namespace dm
