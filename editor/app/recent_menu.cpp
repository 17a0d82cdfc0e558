/*
 * Keeps the Open Recent submenu in step with a RecentArchives list loaded from WindowSettings at
 * construction. Each change to the list (an opened archive, Clear Recent, a vanished file) goes
 * through store(), which saves it at once and queues a rebuild; the submenu is also rebuilt each
 * time it is about to show.
 */
#include "recent_menu.h"

#include <QMenu>

#include <filesystem>

namespace dm {

RecentMenu::RecentMenu(QMenu& fileMenu, WindowSettings& settings, Prompts& prompts,
                       OpenArchive open)
    : QObject(&fileMenu), settings_(settings), prompts_(prompts), open_(std::move(open)),
      recent_(settings.recentArchives()),
      menu_(fileMenu.addMenu(QStringLiteral("Open Recent"))) {
    menu_->setObjectName(QStringLiteral("OpenRecent1"));
    connect(menu_, &QMenu::aboutToShow, this, [this] { rebuild(); });
    rebuild();
}

void RecentMenu::opened(const std::string& path) {
    recent_.add(path);
    store();
}

void RecentMenu::rebuild() {
    menu_->clear();
    for (const std::string& path : recent_.paths()) {
        // A literal & in a path would otherwise mark a shortcut letter.
        QString caption = QString::fromStdString(path);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The path is captured by value, so the entry still opens it after recent_ changes.
        menu_->addAction(caption, this, [this, path] { choose(path); });
    }
    menu_->addSeparator();
    QAction* clear = menu_->addAction(QStringLiteral("Clear Recent"), this, [this] {
        recent_.clear();
        store();
    });
    // Clear Recent stays in the menu but is greyed out while the list is empty.
    clear->setEnabled(!recent_.paths().empty());
}

void RecentMenu::choose(const std::string& path) {
    std::error_code error;
    // A missing path, a directory and a failed check (reported in `error`, so nothing throws) all
    // take this branch.
    if (!std::filesystem::is_regular_file(path, error)) {
        prompts_.showMessage("The archive " + path +
                             " cannot be found any more; it is taken off the recent list.");
        recent_.remove(path);
        store();
        return;
    }
    open_(path);
}

void RecentMenu::store() {
    settings_.saveRecentArchives(recent_.paths());
    // Later: the action being triggered may be one of the entries about to be replaced.
    QMetaObject::invokeMethod(this, [this] { rebuild(); }, Qt::QueuedConnection);
}

} // namespace dm
