#include "start_editor.h"

#include "main_window.h"

#include <QApplication>

namespace dm {

int startEditor(int argc, char** argv, const std::string& programDirectory) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Delvemark"));
    TForm1 mainWindow(programDirectory);
    mainWindow.show();
    return QApplication::exec();
}

} // namespace dm
