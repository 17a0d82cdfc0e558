#include "start_editor.h"

#include "common/headless_command.h"
#include "font_warm_up.h"
#include "main_window.h"
#include "start_archive.h"

#include <QApplication>

#include <iostream>

namespace dm {

int startEditor(int argc, char** argv, const EditorDirectories& directories) {
    // The application object never lays out text: the font configuration is read meanwhile, and
    // is complete before anything can show text (Qt's font database also takes it down again when
    // the application object ends).
    FontConfigurationWarmUp fontWarmUp;
    QApplication application(argc, argv);
    fontWarmUp.wait();
    QApplication::setApplicationName(QStringLiteral("Delvemark"));
    // QApplication has taken its own options out of argv.
    const StartArguments start = parseStartArguments({argv + 1, argv + argc});
    if (start.usageError) {
        std::cerr << "Usage: " << kWindowForm << '\n';
        return kHeadlessUsageError;
    }
    TForm1 mainWindow(directories);
    mainWindow.show();
    if (start.archive)
        mainWindow.openArchiveAtStart(*start.archive);
    return QApplication::exec();
}

} // namespace dm
