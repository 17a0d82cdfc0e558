#pragma once
// The per-user settings of the window, apart from delvemark.cfg (whose lines stay as they are):
// the window's size and position and the archives opened last. They live in the user's
// configuration directory (delvemark/window.conf), whichever copy of the editor runs.

#include <QSettings>

#include <string>
#include <vector>

class QMainWindow;

namespace dm {

class WindowSettings {
  public:
    WindowSettings();

    // The size and position the user left the window at; false when none was kept yet.
    bool restoreGeometry(QMainWindow& window) const;
    void saveGeometry(const QMainWindow& window);

    std::vector<std::string> recentArchives() const;
    void saveRecentArchives(const std::vector<std::string>& paths);

  private:
    QSettings settings_;
};

} // namespace dm
