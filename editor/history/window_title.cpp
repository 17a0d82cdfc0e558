/*
 * Builds the title from the program name, the part of the archive path after its last slash or
 * backslash, and the level number once a level is open.
 */
#include "window_title.h"

namespace dm {

std::string windowTitle(const CurrentLevel& level) {
    std::string title = kProgramName;
    if (level.archivePath.empty())
        return title;
    const std::size_t separator = level.archivePath.find_last_of("/\\");
    title += " - " + (separator == std::string::npos ? level.archivePath
                                                     : level.archivePath.substr(separator + 1));
    if (level.hasLevel())
        title += " - Level " + std::to_string(level.levelNumber);
    return title;
}

} // namespace dm
