#include "recent_archives.h"

#include <algorithm>

namespace dm {

RecentArchives::RecentArchives(std::vector<std::string> stored) {
    // Added from the oldest, so that the first stored path ends up first.
    for (auto path = stored.rbegin(); path != stored.rend(); ++path)
        add(*path);
}

void RecentArchives::add(const std::string& path) {
    remove(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > kMax)
        paths_.resize(kMax);
}

void RecentArchives::remove(const std::string& path) {
    std::erase(paths_, path);
}

void RecentArchives::clear() {
    paths_.clear();
}

} // namespace dm
