#pragma once
// The File menu's "Open Recent" list: the archives opened last, most recent first. The window
// keeps paths() in the per-user settings and asks whether each file still exists.

#include <cstddef>
#include <string>
#include <vector>

namespace dm {

class RecentArchives {
  public:
    static constexpr std::size_t kMax = 8;

    // The list as stored, cut to its first kMax paths, each path once.
    explicit RecentArchives(std::vector<std::string> stored = {});

    // Puts `path` first; an earlier entry of it is dropped, and the oldest beyond kMax.
    void add(const std::string& path);
    void remove(const std::string& path);
    void clear();

    const std::vector<std::string>& paths() const { return paths_; }

  private:
    std::vector<std::string> paths_;
};

} // namespace dm
