#include "qt_test_application.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace dm::test {
namespace {

QApplication* application = nullptr;

// Destroys the application once the tests are done, while Qt's own statics still exist: a
// QApplication left to static destruction outlives them and crashes a program whose windows were
// shown.
class QtApplicationEnvironment : public testing::Environment {
  public:
    void TearDown() override {
        delete application;
        application = nullptr;
    }
};

[[maybe_unused]] const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace

QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "delvemark-test";
    static char* argv[] = {name, nullptr};
    if (application == nullptr)
        application = new QApplication(argc, argv);
    return *application;
}

} // namespace dm::test
