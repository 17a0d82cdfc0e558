#pragma once
// A modeless window brought up by a command: shown, or, when it is already open, raised above the
// others with the keyboard.

#include <QWidget>

namespace dm {

inline void showInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace dm
