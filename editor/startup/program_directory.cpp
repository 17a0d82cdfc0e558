/*
 * Reads the /proc/self/exe link to find the executable's directory; any failure yields an empty
 * string.
 */
#include "program_directory.h"

#include <filesystem>
#include <system_error>

namespace dm {

std::string executableDirectory() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.has_parent_path())
        return {};
    std::string directory = executable.parent_path().string();
    // An executable at /tool has parent "/", which already ends in a slash and gets no second one.
    if (directory.back() != '/')
        directory += '/';
    return directory;
}

} // namespace dm
