/*
 * Runs the object list check and Find Object from command operands, writing to the call's streams
 * instead of dialogs and message boxes. Both open the level named by the first two operands and
 * return kHeadlessFailure when that fails. The check then prints the same report rows the window
 * builds, and the search prints the messages findObjectAnswer gives the window.
 */
#include "check_commands.h"

#include "common/whole_number_text.h"
#include "find_object.h"
#include "level/headless_commands.h"
#include "object_check.h"
#include "report_rows.h"

#include <memory>

namespace dm {

int checkObjectListCommand(const CommandCall& call) {
    const auto current = openLevelForCommand(call.operands[0], call.operands[1], call);
    if (!current)
        return kHeadlessFailure;
    const std::vector<ObjectError> errors = checkObjectList(current->levelBlock);
    if (errors.empty()) {
        call.out << kNoErrorsFoundMessage << '\n';
        return 0;
    }
    // A missing list leaves its names empty, as in the window.
    auto names = std::make_unique<NameLists>();
    (void)loadNameLists(call.directories.settings, *names);
    ErrorTexts texts;
    fillErrorTexts(texts);
    for (const ReportRow& row : reportRows(errors, current->levelBlock, *names, texts))
        call.out << reportLine(row) << '\n';
    return kCheckFoundErrors;
}

int findObjectCommand(const CommandCall& call) {
    const std::string& numberText = call.operands[2];
    const std::optional<std::int32_t> number = parseWholeNumber(numberText);
    // N is tested before the level is opened. For example, "-1" parses but fails the range and
    // gets kObjectNumberRangeMessage, while "x1" gets the not-a-whole-number message.
    if (!number || *number < 0 || *number >= kObjectCount) {
        call.err << (number ? kObjectNumberRangeMessage : notAWholeNumberMessage(numberText))
                 << "\nUsage: delvemark --find ARCHIVE LEVEL N\n";
        return kHeadlessUsageError;
    }
    const auto current = openLevelForCommand(call.operands[0], call.operands[1], call);
    if (!current)
        return kHeadlessFailure;
    for (const std::string& message : findObjectAnswer(current->levelBlock, *number).messages)
        call.out << message << '\n';
    return 0;
}

} // namespace dm
