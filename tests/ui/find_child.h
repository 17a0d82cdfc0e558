#pragma once
// A window's control found by its object name, as the window names it; a missing or differently
// typed control fails the test with its name.

#include <QObject>
#include <QString>

#include <stdexcept>

namespace dm::test {

template <class Control> Control& child(const QObject& window, const QString& name) {
    Control* const found = window.findChild<Control*>(name);
    if (found == nullptr)
        throw std::logic_error("no control " + name.toStdString() + " in " +
                               window.objectName().toStdString());
    return *found;
}

// A control of the main window's side panel, where the Objects mode's controls stand too; the
// window's dialogs use some of the same names.
template <class Control> Control& panelChild(const QObject& window, const QString& name) {
    return child<Control>(child<QObject>(window, QStringLiteral("SidePanel")), name);
}

} // namespace dm::test
