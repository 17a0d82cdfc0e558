/*
 * Keeps the window's geometry and the recent-archive list in a per-user QSettings store in the
 * native format, under the names "delvemark" and "window". Each value has its own key and is read
 * or written only when called.
 */
#include "window_settings.h"

#include <QMainWindow>

namespace dm {
namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kRecentKey = QStringLiteral("recent/archives");

} // namespace

WindowSettings::WindowSettings()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("delvemark"),
                QStringLiteral("window")) {}

bool WindowSettings::restoreGeometry(QMainWindow& window) const {
    const QByteArray geometry = settings_.value(kGeometryKey).toByteArray();
    // An empty value means nothing was saved yet. Data that Qt refuses also gives false, so the
    // caller can fall back to the design size.
    return !geometry.isEmpty() && window.restoreGeometry(geometry);
}

void WindowSettings::saveGeometry(const QMainWindow& window) {
    settings_.setValue(kGeometryKey, window.saveGeometry());
}

std::vector<std::string> WindowSettings::recentArchives() const {
    std::vector<std::string> paths;
    // A missing key gives an empty list; the order is kept as stored.
    for (const QString& path : settings_.value(kRecentKey).toStringList())
        paths.push_back(path.toStdString());
    return paths;
}

void WindowSettings::saveRecentArchives(const std::vector<std::string>& paths) {
    QStringList list;
    for (const std::string& path : paths)
        list.append(QString::fromStdString(path));
    settings_.setValue(kRecentKey, list);
}

} // namespace dm
