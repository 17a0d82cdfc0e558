#pragma once
// The QApplication that widget tests need, created once per test program.

class QApplication;

namespace dm::test {

QApplication& qtApplication();

} // namespace dm::test
