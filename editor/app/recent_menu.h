#pragma once
// File ▸ Open Recent: the archives opened last, most recent first, each opened through the same
// Load File workflow as one chosen in the open dialog; "Clear Recent" at the bottom. An archive
// that no longer exists is reported and taken off the list when chosen.

#include "common/prompts.h"
#include "surface/recent_archives.h"
#include "window_settings.h"

#include <QObject>

#include <functional>
#include <string>

class QMenu;

namespace dm {

class RecentMenu : public QObject {
  public:
    using OpenArchive = std::function<void(const std::string& path)>;

    // Adds the submenu to `fileMenu`; `open` runs Load File on a chosen archive.
    RecentMenu(QMenu& fileMenu, WindowSettings& settings, Prompts& prompts, OpenArchive open);

    // An archive was opened (from any of the ways to open one).
    void opened(const std::string& path);

    QMenu& OpenRecent1() { return *menu_; }

  private:
    void rebuild();
    void choose(const std::string& path);
    void store();

    WindowSettings& settings_;
    Prompts& prompts_;
    OpenArchive open_;
    RecentArchives recent_;
    QMenu* menu_;
};

} // namespace dm
