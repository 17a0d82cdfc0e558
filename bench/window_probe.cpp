// A minimal Qt window, ending after its first paint: the editor probe's yardstick.

#include "first_paint_exit.h"

#include <QApplication>
#include <QWidget>

namespace {

void exitAfterFirstPaint() {
    dm::bench::installFirstPaintExit();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(exitAfterFirstPaint)

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.show();
    return QApplication::exec();
}
