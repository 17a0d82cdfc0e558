#pragma once
// The picture tables have fixed room; a file that lists more is loaded up to the room, and says so.

#include "common/prompts.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace dm {

inline std::string tableLimitMessage(const std::string& what, const std::string& path,
                                     std::size_t count, std::size_t capacity) {
    return "Too many " + what + " in: " + path + " (" + std::to_string(count) +
           "); only the first " + std::to_string(capacity) + " are loaded";
}

// How many of the `listed` pictures of `path` are loaded: all that fit, the rest named in a
// message.
inline std::size_t loadedCount(std::size_t listed, std::size_t capacity, const std::string& what,
                               const std::string& path, Prompts& prompts) {
    if (listed > capacity)
        prompts.showMessage(tableLimitMessage(what, path, listed, capacity));
    return std::min(listed, capacity);
}

} // namespace dm
