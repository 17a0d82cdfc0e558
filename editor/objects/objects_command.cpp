#include "objects_command.h"

#include "common/whole_number_text.h"
#include "level/headless_commands.h"
#include "tree_building.h"

#include <memory>

namespace dm {
namespace {

// A tile coordinate 0 … 63, or nothing after telling why.
std::optional<int> coordinate(const std::string& text, std::ostream& err) {
    const auto value = parseWholeNumber(text);
    if (!value)
        err << notAWholeNumberMessage(text) << '\n';
    else if (*value < 0 || *value >= kMapSize)
        err << "Tile coordinates run from 0 to 63: " << text << '\n';
    else
        return *value;
    return std::nullopt;
}

} // namespace

void printObjectTree(const ObjectTree& tree, std::ostream& out) {
    for (const TreeNode& node : tree.nodes())
        out << std::string(2 * static_cast<std::size_t>(node.depth), ' ') << node.label << '\n';
}

int objectTreeCommand(const CommandCall& call) {
    const auto x = coordinate(call.operands[2], call.err);
    const auto y = coordinate(call.operands[3], call.err);
    if (!x || !y) {
        call.err << "Usage: delvemark --objects ARCHIVE LEVEL X Y\n";
        return kHeadlessUsageError;
    }
    const auto current = openLevelForCommand(call.operands[0], call.operands[1], call);
    if (!current)
        return kHeadlessFailure;
    // As at the window's start: a list that cannot be read leaves its names empty; the labels
    // keep their indexes, and a message says which list is missing.
    auto names = std::make_unique<NameLists>();
    for (const std::string& problem : loadNameLists(call.directories.settings, *names))
        call.err << problem << '\n';
    const LevelBlock& level = current->levelBlock;
    const auto first = static_cast<ObjectIndex>(level.tile(*x, *y, TileWord::FirstObject));
    if (first == 0)
        return 0;
    ObjectTree tree;
    buildObjectTree(tree, level, *names, {*x, *y}, first);
    printObjectTree(tree, call.out);
    return 0;
}

} // namespace dm
