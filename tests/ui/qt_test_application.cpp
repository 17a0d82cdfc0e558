#include "qt_test_application.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The font library that the toolkit loads keeps a few blocks of its parsed configuration without a
// pointer to them; whether the leak checker notices depends on stale copies of those pointers on
// the stack. Those blocks are the library's, not the editor's, so the leak checker leaves them out
// in every program that shows widgets.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace dm::test {
namespace {

QApplication* application = nullptr;
QTemporaryDir* userSettings = nullptr;

// Destroys the application once the tests are done, while Qt's own statics still exist: a
// QApplication left to static destruction outlives them and crashes a program whose windows were
// shown.
class QtApplicationEnvironment : public testing::Environment {
  public:
    void TearDown() override {
        delete application;
        application = nullptr;
        delete userSettings;
        userSettings = nullptr;
    }
};

[[maybe_unused]] const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace

QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "delvemark-test";
    static char* argv[] = {name, nullptr};
    if (application == nullptr) {
        application = new QApplication(argc, argv);
        // The window keeps its size and recent archives in the user's settings: a test program
        // keeps them in a directory of its own, never in the user's.
        userSettings = new QTemporaryDir();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings->path());
    }
    return *application;
}

} // namespace dm::test
