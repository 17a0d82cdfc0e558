#pragma once
// The headless command that prints a tile's object tree:
//   --objects ARCHIVE LEVEL X Y
// One node per line in depth-first order, indented by two blanks per level of depth, then its
// label as the window shows it, with names from the name lists next to the program (a list that
// is missing leaves the index and three blanks). A tile without objects prints nothing.

#include "object_tree.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dm {

// The tree's lines as the command prints them.
void printObjectTree(const ObjectTree& tree, std::ostream& out);

// The exit status (0 on success), or nothing when args[0] is not "--objects".
std::optional<int> runObjectsCommand(const std::vector<std::string>& args,
                                     const std::string& programDirectory, std::ostream& out,
                                     std::ostream& err);

} // namespace dm
