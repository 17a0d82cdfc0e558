/*
 * Checks that the main window is disabled each time the dialog is shown, and enabled again however
 * it is hidden: by accept, by reject, or by its close box.
 */
#include "qt_test_application.h"
#include "ui/window_lock.h"

#include <QDialog>
#include <QMainWindow>
#include <gtest/gtest.h>

namespace {

TEST(WindowLock, MainWindowIsDisabledExactlyWhileTheDialogIsVisible) {
    dm::test::qtApplication();
    QMainWindow mainWindow;
    mainWindow.show();
    QDialog dialog(&mainWindow);
    dm::lockMainWindowWhileVisible(dialog, mainWindow);

    for (const auto& close : {&QDialog::accept, &QDialog::reject}) {
        dialog.show();
        EXPECT_FALSE(mainWindow.isEnabled());
        // The dialog is a child of the disabled main window, yet it must stay enabled.
        EXPECT_TRUE(dialog.isEnabled()); // the dialog itself still takes input
        (dialog.*close)();
        EXPECT_TRUE(mainWindow.isEnabled());
    }
    dialog.show();
    dialog.close(); // the close box
    EXPECT_TRUE(mainWindow.isEnabled());
}

} // namespace
