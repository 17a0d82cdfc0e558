#pragma once
// Dialogs that are shown without blocking the event loop but keep the main window disabled while
// they are visible: the main window is disabled whenever the dialog is shown and enabled again
// whenever it is hidden, whether by OK, Cancel or its close box.

class QDialog;
class QWidget;

namespace dm {

// Installs the lock once, when the dialog is created; it lives as long as the dialog.
void lockMainWindowWhileVisible(QDialog& dialog, QWidget& mainWindow);

} // namespace dm
