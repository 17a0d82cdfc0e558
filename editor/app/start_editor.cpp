#include "start_editor.h"

#include "common/headless_command.h"
#include "font_warm_up.h"
#include "main_window.h"
#include "startup/start_archive.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

namespace dm {

int startEditor(int argc, char** argv, const EditorDirectories& directories) {
    // Checked before the window system is asked for anything, so a wrong argument is told the same
    // way with or without a display.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const StartArguments start = parseStartArguments(arguments);
    if (start.usageError) {
        printStartUsageError(std::cerr, start);
        return kHeadlessUsageError;
    }
    // The application object never lays out text: the font configuration is read meanwhile, and
    // is complete before anything can show text (Qt's font database also takes it down again when
    // the application object ends).
    FontConfigurationWarmUp fontWarmUp;
    QApplication application(argc, argv);
    fontWarmUp.wait();
    QApplication::setApplicationName(QStringLiteral("Delvemark"));
    TForm1 mainWindow(directories);
    mainWindow.show();
    if (start.archive)
        mainWindow.openArchiveAtStart(*start.archive);
    return QApplication::exec();
}

} // namespace dm
