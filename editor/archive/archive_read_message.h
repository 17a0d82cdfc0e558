#pragma once
// The one form of every refusal to read an archive.

#include <string>

namespace dm {

// "Cannot read "<path>": <reason>."
inline std::string archiveReadMessage(const std::string& path, const std::string& reason) {
    return "Cannot read \"" + path + "\": " + reason + ".";
}

} // namespace dm
