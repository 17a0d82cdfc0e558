#include "objects_command.h"

#include "archive/read_archive_directory.h"
#include "common/whole_number_text.h"
#include "level/current_level.h"
#include "level/headless_commands.h"
#include "tree_building.h"

#include <memory>

namespace dm {
namespace {

constexpr const char* kUsage = "Usage: delvemark --objects ARCHIVE LEVEL X Y\n";

// A tile coordinate 0 … 63, or nothing after telling why.
std::optional<int> coordinate(const std::string& text, std::ostream& err) {
    const auto value = parseWholeNumber(text);
    if (!value)
        err << notAWholeNumberMessage(text) << '\n';
    else if (*value < 0 || *value >= kMapSize)
        err << "Tile coordinates are 0 to 63: " << text << '\n';
    else
        return *value;
    return std::nullopt;
}

} // namespace

void printObjectTree(const ObjectTree& tree, std::ostream& out) {
    for (const TreeNode& node : tree.nodes())
        out << std::string(2 * static_cast<std::size_t>(node.depth), ' ') << node.label << '\n';
}

std::optional<int> runObjectsCommand(const std::vector<std::string>& args,
                                     const std::string& programDirectory, std::ostream& out,
                                     std::ostream& err) {
    if (args.empty() || args[0] != "--objects")
        return std::nullopt;
    if (args.size() != 5) {
        err << kUsage;
        return kHeadlessUsageError;
    }
    const auto x = coordinate(args[3], err);
    const auto y = coordinate(args[4], err);
    if (!x || !y) {
        err << kUsage;
        return kHeadlessUsageError;
    }
    const auto level = parseWholeNumber(args[2]);
    if (!level) {
        err << notAWholeNumberMessage(args[2]) << '\n';
        return kHeadlessFailure;
    }
    auto current = std::make_unique<CurrentLevel>();
    current->archivePath = args[1];
    if (Status read = readArchiveDirectory(args[1], current->directory); !read.ok()) {
        err << read.message() << '\n';
        return kHeadlessFailure;
    }
    if (LevelOpening opening = openLevel(*current, *level); !opening.status.ok()) {
        err << opening.status.message() << '\n';
        return kHeadlessFailure;
    }
    // As at the window's start: a list that cannot be read leaves its names empty; the labels
    // keep their indexes, and the message says which list is missing.
    auto names = std::make_unique<NameLists>();
    if (Status read = loadNameLists(programDirectory, *names); !read.ok())
        err << read.message() << '\n';
    const LevelBlock& block = current->levelBlock;
    const auto first = static_cast<ObjectIndex>(block.tile(*x, *y, TileWord::FirstObject));
    if (first == 0)
        return 0;
    ObjectTree tree;
    buildObjectTree(tree, block, *names, {*x, *y}, first);
    printObjectTree(tree, out);
    return 0;
}

} // namespace dm
