/*
 * Tests the Choose Level dialog (TForm2) by calling chooseLevel with twelve fixed lines and acting
 * on the dialog from a zero-delay timer, which fires once chooseLevel has shown the dialog and is
 * waiting in its event loop. Each test reads the returned Choice. OK with a selected line gives
 * Chosen and that line. Cancel gives Cancelled. The close box and Escape give Closed with line -1.
 * OK with nothing selected is refused and the dialog stays open. Focus and Ctrl+click events are
 * sent straight to the list to reach the state of a current line with no selection.
 */
#include "find_child.h"
#include "qt_test_application.h"
#include "app/choose_level_dialog.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Outcome = dm::LevelChooser::Outcome;
using dm::test::child;

// Some lines carry text after the number with several spaces, so the tests can check that each
// line is listed exactly as given, spaces included.
const std::vector<std::string> Lines = {
    "0", "1    (Compressed)", "2   (Unused)", "3", "4", "5", "6", "7", "8", "9", "10", "11"};

// The widgets are found by their object names, so renaming ListBox1 or Label1 in the dialog breaks
// these lookups.
QListWidget& list(dm::TForm2& dialog) {
    return child<QListWidget>(dialog, "ListBox1");
}

QLabel& label1(dm::TForm2& dialog) {
    return child<QLabel>(dialog, "Label1");
}

// Shows the dialog and lets `act` work on it once it is up.
dm::LevelChooser::Choice chooseWith(dm::TForm2& dialog, int preselected,
                                    const std::function<void(dm::TForm2&)>& act) {
    // With the dialog as context object, Qt drops the queued call if the dialog is destroyed
    // first. `act` is copied into the lambda because the caller's function object may be a
    // temporary.
    QTimer::singleShot(0, &dialog, [&dialog, act] { act(dialog); });
    // The Choice comes back only once `act` has accepted, cancelled or closed the dialog, so every
    // `act` must end it.
    return dialog.chooseLevel(Lines, preselected);
}

TEST(ChooseLevelDialog, ListsTheLevelsAndNamesTheWorldOfTheSelectedLine) {
    dm::test::qtApplication();
    dm::TForm2 dialog(nullptr);
    const auto choice = chooseWith(dialog, 1, [](dm::TForm2& d) {
        EXPECT_EQ(d.windowTitle(), "Choose Level");
        EXPECT_EQ(list(d).count(), 12);
        EXPECT_EQ(list(d).currentRow(), 1);
        EXPECT_EQ(list(d).item(2)->text(), "2   (Unused)");
        list(d).setCurrentRow(11);
        EXPECT_EQ(label1(d).text(), "The Prison Tower,  Level: 4");
        d.Button1Click();
    });
    EXPECT_EQ(choice.outcome, Outcome::Chosen);
    EXPECT_EQ(choice.line, 11);
}

// The list as a user meets it: focus gives an empty list a current line without selecting it,
// and Ctrl+click on the selected line deselects it but leaves it current.
void focusList(QListWidget& list) {
    // A tab-focus FocusIn on a list with no current row makes row 0 current without selecting it,
    // which the first case below expects.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&list, &focusIn);
}

void ctrlClick(QListWidget& list, int row) {
    // The point is the centre of the row's rectangle in viewport coordinates. The global point is
    // derived from it because QMouseEvent takes both.
    const QPointF at = list.visualItemRect(list.item(row)).center();
    const QPointF global = list.viewport()->mapToGlobal(at);
    // A press followed by a release forms one click. The release reports NoButton as held, because
    // the left button has just been let go.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::ControlModifier);
        // Item views take mouse input on their viewport, so the event goes there rather than to
        // the list itself.
        QCoreApplication::sendEvent(list.viewport(), &event);
    }
}

TEST(ChooseLevelDialog, OkWithoutASelectedLineIsRefusedEvenWithACurrentLine) {
    const struct {
        const char* name;
        int preselected;
        std::function<void(QListWidget&)> leaveNothingSelected;
        int currentLine;
    } cases[] = {
        {"nothing preselected, the list focused", -1, focusList, 0},
        {"the preselected line deselected with Ctrl+click", 10,
         [](QListWidget& list) { ctrlClick(list, 10); }, 10},
    };
    dm::test::qtApplication();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dm::TForm2 dialog(nullptr);
        const auto choice = chooseWith(dialog, c.preselected, [&c](dm::TForm2& d) {
            c.leaveNothingSelected(list(d));
            EXPECT_EQ(list(d).currentRow(), c.currentLine);
            EXPECT_TRUE(list(d).selectedItems().isEmpty());
            d.Button1Click();
            // A refused OK neither closes the dialog nor writes the label, so Button2Click is
            // needed to end chooseLevel.
            EXPECT_TRUE(d.isVisible()); // still open
            EXPECT_TRUE(label1(d).text().isEmpty());
            d.Button2Click();
        });
        EXPECT_EQ(choice.outcome, Outcome::Cancelled);
    }
}

TEST(ChooseLevelDialog, CloseBoxKeepsThePreselectedLevel) {
    dm::test::qtApplication();
    dm::TForm2 dialog(nullptr);
    const auto choice = chooseWith(dialog, 3, [](dm::TForm2& d) { d.close(); });
    EXPECT_EQ(choice.outcome, Outcome::Closed);
    EXPECT_EQ(choice.line, -1);
}

TEST(ChooseLevelDialog, EnterTakesTheSelectedLineCancelCancelsAndEscapeCloses) {
    const struct {
        const char* name;
        std::function<void(dm::TForm2&)> act;
        Outcome outcome;
        int line;
    } cases[] = {
        {"Enter in the list", [](dm::TForm2& d) { QTest::keyClick(&list(d), Qt::Key_Return); },
         Outcome::Chosen, 4},
        {"a click on Cancel",
         [](dm::TForm2& d) {
             QTest::mouseClick(&child<QPushButton>(d, "Button2"), Qt::LeftButton);
         },
         Outcome::Cancelled, -1},
        {"Escape", [](dm::TForm2& d) { QTest::keyClick(&list(d), Qt::Key_Escape); },
         Outcome::Closed, -1},
    };
    dm::test::qtApplication();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dm::TForm2 dialog(nullptr);
        const auto choice = chooseWith(dialog, 4, [&c](dm::TForm2& d) {
            EXPECT_EQ(child<QPushButton>(d, "Button1").text(), "OK");
            EXPECT_EQ(child<QPushButton>(d, "Button2").text(), "Cancel");
            c.act(d);
            // An action that leaves the dialog open is reported and the dialog is closed here, so
            // chooseLevel returns and the remaining cases still run.
            if (d.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                d.close();
            }
        });
        EXPECT_EQ(choice.outcome, c.outcome);
        EXPECT_EQ(choice.line, c.line);
    }
}

} // namespace
