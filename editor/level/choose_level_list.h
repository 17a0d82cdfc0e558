#pragma once
// The texts of the Choose Level dialog: one line per level of the archive, the world and level
// label of a line, and the level number that OK reads back from a line.

#include "archive/ark_directory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dm {

// For each level b = 0 … N div 4 − 1: the decimal b, then "   (Unused)" when its level block is
// absent, else "    (Compressed)" when it is stored compressed, else nothing.
std::vector<std::string> chooseLevelLines(const ArkDirectory& directory);

// The world of levels 8·w … 8·w + 7; "?" from world 9 on.
std::string worldName(std::int32_t world);

// The label for line k: the world name of k div 8, ",  Level: " and (k mod 8) + 1.
std::string worldLevelLabel(std::int32_t line);

// The first four characters of the line, without spaces, as a decimal number.
std::optional<std::int32_t> levelNumberOfLine(const std::string& line);

} // namespace dm
