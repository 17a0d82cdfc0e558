#include "start_editor.h"

#include "common/headless_command.h"
#include "font_warm_up.h"
#include "main_window.h"
#include "start_archive.h"

#include <QApplication>

#include <iostream>

namespace dm {

int startEditor(int argc, char** argv, const EditorDirectories& directories) {
    FontConfigurationWarmUp fontWarmUp;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Delvemark"));
    // QApplication has taken its own options out of argv.
    const StartArguments start = parseStartArguments({argv + 1, argv + argc});
    if (start.usageError) {
        std::cerr << "Usage: " << kWindowForm << '\n';
        return kHeadlessUsageError;
    }
    TForm1 mainWindow(directories, {.fontWarmUp = &fontWarmUp});
    mainWindow.show();
    if (start.archive)
        mainWindow.openArchiveAtStart(*start.archive);
    return QApplication::exec();
}

} // namespace dm
