#pragma once
// What differs between two levels, in words: one line per tile (with its coordinates), per object
// added, removed or changed (field by field), per list entry, counter, texture and door slot and
// extra block, and one for the bytes no named field holds. No line when both are the same bytes.

#include "level_content.h"

#include <string>
#include <vector>

namespace dm {

std::vector<std::string> levelDifferences(const LevelContent& before, const LevelContent& after);

} // namespace dm
