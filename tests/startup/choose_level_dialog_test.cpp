/*
 * Drives the level chooser dialog dm::TForm2 in a Qt application. chooseWith queues the test's
 * actions on a zero-delay timer and then calls chooseLevel. The actions run while the dialog is
 * showing, so they can inspect it and click it. Each action set ends the dialog by OK, Cancel or
 * closing it, and the returned choice gives the outcome and the line.
 */
#include "qt_test_application.h"
#include "startup/choose_level_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Outcome = dm::LevelChooser::Outcome;

const std::vector<std::string> Lines = {
    "0", "1    (Compressed)", "2   (Unused)", "3", "4", "5", "6", "7", "8", "9", "10", "11"};

// Shows the dialog and lets `act` work on it once it is up.
dm::LevelChooser::Choice chooseWith(dm::TForm2& dialog, int preselected,
                                    const std::function<void(dm::TForm2&)>& act) {
    QTimer::singleShot(0, &dialog, [&dialog, act] { act(dialog); });
    return dialog.chooseLevel(Lines, preselected);
}

TEST(ChooseLevelDialog, ListsTheLevelsAndNamesTheWorldOfTheSelectedLine) {
    dm::test::qtApplication();
    dm::TForm2 dialog(nullptr);
    const auto choice = chooseWith(dialog, 1, [](dm::TForm2& d) {
        EXPECT_EQ(d.windowTitle(), "Choose Level");
        EXPECT_EQ(d.ListBox1().count(), 12);
        EXPECT_EQ(d.ListBox1().currentRow(), 1);
        EXPECT_EQ(d.ListBox1().item(2)->text(), "2   (Unused)");
        d.ListBox1().setCurrentRow(11);
        EXPECT_EQ(d.Label1().text(), "The Prison Tower,  Level: 4");
        d.Button1Click();
    });
    EXPECT_EQ(choice.outcome, Outcome::Chosen);
    EXPECT_EQ(choice.line, 11);
}

TEST(ChooseLevelDialog, OkWithoutASelectedLineIsRefused) {
    dm::test::qtApplication();
    dm::TForm2 dialog(nullptr);
    const auto choice = chooseWith(dialog, -1, [](dm::TForm2& d) {
        d.Button1Click();
        EXPECT_TRUE(d.isVisible()); // still open
        d.Button2Click();
    });
    EXPECT_EQ(choice.outcome, Outcome::Cancelled);
}

TEST(ChooseLevelDialog, CloseBoxKeepsThePreselectedLevel) {
    dm::test::qtApplication();
    dm::TForm2 dialog(nullptr);
    const auto choice = chooseWith(dialog, 3, [](dm::TForm2& d) { d.close(); });
    EXPECT_EQ(choice.outcome, Outcome::Closed);
    EXPECT_EQ(choice.line, -1);
}

} // namespace
