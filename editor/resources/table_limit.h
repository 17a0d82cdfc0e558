#pragma once
// The picture tables have fixed room; a file that lists more is loaded up to the room, and says so.

#include <cstddef>
#include <string>

namespace dm {

inline std::string tableLimitMessage(const std::string& what, const std::string& path,
                                     std::size_t count, std::size_t capacity) {
    return "Too many " + what + " in: " + path + " (" + std::to_string(count) +
           "); only the first " + std::to_string(capacity) + " are loaded";
}

} // namespace dm
