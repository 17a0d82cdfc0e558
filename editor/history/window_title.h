#pragma once
// The main window's title: the program, the archive's file name and the level number, as far as
// they are chosen.

#include "level/current_level.h"

#include <string>

namespace dm {

inline constexpr const char* kProgramName = "Delvemark";

// "Delvemark", "Delvemark - levels.ark" or "Delvemark - levels.ark - Level 3". The file name is
// what follows the last '/' or '\' of the archive path.
std::string windowTitle(const CurrentLevel& level);

} // namespace dm
