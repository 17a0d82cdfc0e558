#include "qt_test_application.h"

#include <QApplication>

namespace dm::test {

QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "delvemark-test";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

} // namespace dm::test
