#pragma once
// The headless command that prints a tile's object tree (see editor/startup/command_table):
//   --objects ARCHIVE LEVEL X Y
// One node per line in depth-first order, indented by two blanks per level of depth, then its
// label as the window shows it, with names from the name lists the window reads (a list that is
// missing leaves the index and three blanks). A tile without objects prints nothing; X or Y
// outside 0 … 63 is a usage error.

#include "common/headless_command.h"
#include "object_tree.h"

#include <ostream>

namespace dm {

// The tree's lines as the command prints them.
void printObjectTree(const ObjectTree& tree, std::ostream& out);

// Operands: the archive, the level, the tile's column and row. Returns the exit status.
int objectTreeCommand(const CommandCall& call);

} // namespace dm
