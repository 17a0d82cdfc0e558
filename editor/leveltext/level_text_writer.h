#pragma once
// Writes a level as its text form (docs/level-json.md): JSON laid out for line-based diffs, one
// tile per line in 64 rows and one object per line, sorted by number.

#include "level_content.h"
#include "resources/name_lists.h"

#include <string>

namespace dm {

struct LevelTextOptions {
    bool allObjects = false; // every record, free ones too, rather than the objects in use
};

// The names of objects come from `names`; empty lists give empty names.
std::string writeLevelText(const LevelContent& content, const NameLists& names,
                           LevelTextOptions options = {});

} // namespace dm
