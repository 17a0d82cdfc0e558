// Check Object List and Find Object in the main window: the menu items and their enabling, the
// progress panel with the window disabled while the check runs, the report, the dialog, and going
// to the object a report row or a Find Object answer names.

#include "app/main_window.h"
#include "checks/find_object_dialog.h"
#include "checks/level_checks.h"
#include "common/scripted_prompts.h"
#include "find_child.h"
#include "fixtures/level/scripted_level_chooser.h"
#include "installation_fixture.h"
#include "levels/demo_levels.h"
#include "object_on_tile_printer.h"
#include "objects/object_panel.h"
#include "qt_test_application.h"
#include "viewforms/side_panel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

using dm::ObjectOnTile;
using dm::fixtures::ScriptedLevelChooser;
using dm::test::child;

class ScriptedAsker : public dm::ObjectNumberAsker {
  public:
    std::optional<std::int32_t> reply;
    // Answers every object number request with whatever the test set beforehand. An empty reply is
    // the dialog being closed without a number.
    std::optional<std::int32_t> askObjectNumber() override { return reply; }
};

// The main window on a generated installation, with the demo archive to open.
struct CheckShell {
    dm::ScriptedPrompts prompts;
    ScriptedLevelChooser chooser;
    ScriptedAsker asker;
    // The window is declared last, so it is destroyed first, before the prompts, chooser and asker
    // whose addresses it was given.
    std::unique_ptr<dm::TForm1> window;

    explicit CheckShell(const std::string& name) {
        // The Qt application has to exist before any widget is made, so it is set up first. Each
        // test passes its own name, so each gets an installation of its own.
        dm::test::qtApplication();
        const dm::test::Installation installation = dm::test::makeInstallation(name);
        window = std::make_unique<dm::TForm1>(
            installation.programPath(), dm::ShellServices{&prompts, nullptr, &chooser, &asker});
        window->show();
        // Clears whatever building and showing the window recorded, so a test's message checks see
        // only what its own steps produce.
        prompts = {};
    }

    void openDemoLevel(int level) {
        // Both answers are queued before Load1Click, because the load asks for the archive and
        // then the level during that call. The prompts are reset afterwards so the load's messages
        // do not count.
        prompts.answer(DEMO_DATA_DIR "/lev.ark");
        chooser.answer(ScriptedLevelChooser::chosen(level));
        window->Load1Click();
        prompts = {};
    }

    dm::LevelChecks& checks() { return window->levelChecks(); }

    // Each request to go to an object, and how many messages had been shown when it came.
    std::vector<ObjectOnTile> goTos;
    std::vector<std::size_t> messagesBeforeGoTo;
    void recordGoTos() {
        // The message count is taken as each go-to request arrives. A test can then check that the
        // request came only after every message it expects, e.g. one message shown and then the
        // go-to records 1.
        checks().onGoToObject([this](dm::Point tile, dm::ObjectIndex object) {
            goTos.push_back({tile, object});
            messagesBeforeGoTo.push_back(prompts.messages().size());
        });
    }

    QMenu& levelMenu() {
        // Finds the menu by its caption and throws if it is absent, so a missing menu fails the
        // test instead of dereferencing a null menu.
        for (QAction* menu : window->menuBar()->actions())
            if (menu->text() == "Level")
                return *menu->menu();
        throw std::logic_error("no Level menu");
    }

    QAction& levelCommand(const QString& caption) {
        // Matches the exact caption among the Level menu's actions, with the same throw as the
        // menu lookup.
        for (QAction* action : levelMenu().actions())
            if (action->text() == caption)
                return *action;
        throw std::logic_error("no Level menu command " + caption.toStdString());
    }

    // The report, once a check has made it.
    QDialog* report() { return window->findChild<QDialog*>("Form12b"); }
};

TEST(LevelChecksForm, MenuItemsAndCheckEnabledOnceALevelIsOpen) {
    CheckShell shell("checks_menu");
    std::vector<std::string> items;
    for (const QAction* action : shell.levelMenu().actions())
        items.push_back(action->text().toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"Check Object List", "Find Object", "Change Level",
                                               "Info"}));
    // With no level open there is nothing to check. Find Object stays enabled and answers "No
    // Level Loaded!" itself, as a later test shows.
    EXPECT_FALSE(shell.levelCommand("Check Object List").isEnabled());
    EXPECT_TRUE(shell.levelCommand("Find Object").isEnabled());

    // Slot 5 is empty, so it opens as a new level and the check stays disabled.
    shell.openDemoLevel(5); // an empty slot: a new level, nothing to check yet
    EXPECT_FALSE(shell.levelCommand("Check Object List").isEnabled());
    shell.openDemoLevel(0);
    EXPECT_TRUE(shell.levelCommand("Check Object List").isEnabled());
}

TEST(LevelChecksForm, CleanLevelRunsWithTheWindowDisabledAndSaysNoErrors) {
    CheckShell shell("checks_clean");
    shell.openDemoLevel(0);
    const QWidget& panel = child<QFrame>(*shell.window, "Panel1");
    std::vector<int> positions;
    bool lockedWhileRunning = true;
    // Every progress step records its value and checks that the window is disabled and the panel
    // shown. The flag is ANDed, so a single step outside the locked state makes the test fail.
    QObject::connect(&child<QProgressBar>(panel, "ProgressBar1"), &QProgressBar::valueChanged,
                     [&](int value) {
                         positions.push_back(value);
                         lockedWhileRunning =
                             lockedWhileRunning && !shell.window->isEnabled() && panel.isVisible();
                     });
    shell.window->CheckObjectList1Click();
    EXPECT_TRUE(lockedWhileRunning);
    // 17 positions: the reset to 0, then one value for each of the 16 steps the object check
    // reports.
    ASSERT_EQ(positions.size(), 17u); // 0 at the start, then 16 steps
    EXPECT_EQ(positions.front(), 0);
    EXPECT_EQ(positions.back(), 98);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(shell.window->isEnabled());
    EXPECT_EQ(shell.prompts.messages(), std::vector<std::string>{"No Errors Found!"});
    // A clean level gives only the message, so the report is either never made or not shown.
    EXPECT_TRUE(shell.report() == nullptr || !shell.report()->isVisible());
}

TEST(LevelChecksForm, ReportShowsOneRowPerFindingAndHidesOnOk) {
    CheckShell shell("checks_report");
    // Level 2 is the faulty demo level, with one finding for each of the five error codes.
    shell.openDemoLevel(2);
    shell.window->CheckObjectList1Click();
    // On failure this prints the messages, which show why no report was made.
    ASSERT_NE(shell.report(), nullptr) << testing::PrintToString(shell.prompts.messages());
    QDialog& report = *shell.report();
    ASSERT_TRUE(report.isVisible());
    EXPECT_FALSE(report.isModal());
    EXPECT_EQ(report.windowTitle(), "Errors in Object List");
    EXPECT_TRUE(shell.prompts.shown().empty());
    QTreeWidget& list = child<QTreeWidget>(report, "ListView1");
    // The captions and pixel widths expected at the default font.
    const std::vector<std::pair<QString, int>> columns{
        {"X", 30}, {"Y", 30}, {"Object", 150}, {"Link From", 70}, {"Error", 250}};
    ASSERT_EQ(list.columnCount(), 5);
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(list.headerItem()->text(column), columns[column].first);
        EXPECT_EQ(list.columnWidth(column), columns[column].second);
    }
    ASSERT_EQ(list.topLevelItemCount(), 5);
    // The first row is the object with no physical location, so X, Y and Link From are all -1.
    const QTreeWidgetItem& lost = *list.topLevelItem(0);
    EXPECT_EQ(lost.text(0), "-1");
    EXPECT_EQ(lost.text(1), "-1");
    EXPECT_TRUE(lost.text(2).endsWith("  ")); // the installation names only items 0 … 19
    EXPECT_EQ(lost.text(3), "-1");
    EXPECT_EQ(lost.text(4), "1:  Object has no physical location");
    EXPECT_EQ(list.topLevelItem(4)->text(4), "5:  Object exists in more than one place");

    // A second run shows the list afresh, not twice as long.
    shell.window->CheckObjectList1Click();
    EXPECT_EQ(list.topLevelItemCount(), 5);
    // OK only hides the report and does not destroy it.
    QTest::mouseClick(&child<QPushButton>(report, "Button1"), Qt::LeftButton); // OK
    EXPECT_FALSE(report.isVisible());
}

TEST(LevelChecksForm, ReportColumnsGrowWithALargerFont) {
    CheckShell shell("checks_large_font");
    shell.openDemoLevel(2);
    const QFont systemFont = QApplication::font();
    QFont twice = systemFont;
    // The font is doubled before the check builds the report and restored right after it, before
    // any assertion can end the test. The doubled font is therefore never left to the tests that
    // follow.
    twice.setPointSizeF(systemFont.pointSizeF() * 2);
    QApplication::setFont(twice);
    shell.window->CheckObjectList1Click();
    QApplication::setFont(systemFont);
    ASSERT_NE(shell.report(), nullptr);
    const QTreeWidget& list = child<QTreeWidget>(*shell.report(), "ListView1");
    const int widths[] = {30, 30, 150, 70, 250};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(list.columnWidth(column), 2 * widths[column]) << column;
    // 2 × (30 + 30 + 150 + 70 + 250) = 1060 pixels, so no column is cut off at the right edge.
    EXPECT_GE(list.viewport()->width(), 2 * (30 + 30 + 150 + 70 + 250)); // every column whole
}

TEST(LevelChecksForm, FindObjectThroughTheWindow) {
    CheckShell shell("checks_find");
    shell.asker.reply = 300;
    // Without a level the number is never looked up, and only the message is shown.
    shell.window->FindObject1Click();
    EXPECT_EQ(shell.prompts.messages(), std::vector<std::string>{"No Level Loaded!"});

    shell.openDemoLevel(2);
    shell.asker.reply = 1000; // a free record in the faulty level
    shell.window->FindObject1Click();
    EXPECT_EQ(shell.prompts.messages(), std::vector<std::string>{"Object Not in Use!"});
}

// The X, Y and object number a report row shows; nothing when X and Y are no map tile.
std::optional<ObjectOnTile> shownTarget(const QTreeWidgetItem& row) {
    const int x = row.text(0).toInt();
    const int y = row.text(1).toInt();
    if (!dm::isTileOnMap(x, y))
        return std::nullopt;
    return ObjectOnTile{{x, y},
                        static_cast<dm::ObjectIndex>(row.text(2).section(' ', 0, 0).toInt())};
}

// A snapshot of every cell's text, so a test can show that its clicks changed nothing in the list.
std::vector<QStringList> shownTexts(const QTreeWidget& list) {
    std::vector<QStringList> rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QStringList columns;
        for (int column = 0; column < list.columnCount(); ++column)
            columns << list.topLevelItem(row)->text(column);
        rows.push_back(columns);
    }
    return rows;
}

QPoint rowCentre(QTreeWidget& list, int row) {
    // visualItemRect is in viewport coordinates, which is why the clicks go to the list's
    // viewport.
    return list.visualItemRect(list.topLevelItem(row)).center();
}

// A double click as a widget receives it: press, release, double click, release.
void doubleClick(QWidget& widget, QPoint at) {
    // mouseClick gives the press and release, mouseDClick the double click, and mouseRelease the
    // final release.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, at);
}

TEST(LevelChecksForm, DoubleClickOnAReportRowGoesToItsObjectOnItsTile) {
    CheckShell shell("checks_go_row");
    shell.openDemoLevel(2);
    shell.recordGoTos();
    shell.window->CheckObjectList1Click();
    auto& report = dm::test::child<QDialog>(*shell.window, "Form12b");
    auto& list = dm::test::child<QTreeWidget>(report, "ListView1");
    ASSERT_EQ(list.topLevelItemCount(), 5);
    const std::vector<QStringList> textsBefore = shownTexts(list);

    // Only rows that name a tile add to the expectation. After each row, the requests must be
    // exactly the tiles of the rows clicked so far, and row 0 adds none.
    std::vector<ObjectOnTile> expected;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        doubleClick(*list.viewport(), rowCentre(list, row));
        if (const std::optional<ObjectOnTile> target = shownTarget(*list.topLevelItem(row)))
            expected.push_back(*target);
        EXPECT_EQ(shell.goTos, expected) << "after row " << row;
    }
    // Every row but the first, whose object lies nowhere (-1, -1), names a tile; the last is the
    // object that heads the chains of two tiles, named at the first.
    ASSERT_EQ(shell.goTos.size(), 4u);
    // The doubled object is reported at (44, 16), the first of its two tiles.
    EXPECT_EQ(shell.goTos.back(), (ObjectOnTile{{44, 16}, dm::demo::faultyLevel().doubledObject}));
    // Going to an object must leave the report's rows and the report itself as they were.
    EXPECT_EQ(shownTexts(list), textsBefore);
    EXPECT_TRUE(report.isVisible());
    EXPECT_TRUE(shell.prompts.shown().empty());
}

TEST(LevelChecksForm, EnterOnTheSelectedReportRowGoesToItsObjectAndKeepsTheReport) {
    CheckShell shell("checks_go_enter");
    shell.openDemoLevel(2);
    shell.recordGoTos();
    shell.window->CheckObjectList1Click();
    auto& report = dm::test::child<QDialog>(*shell.window, "Form12b");
    auto& list = dm::test::child<QTreeWidget>(report, "ListView1");
    ASSERT_EQ(list.topLevelItemCount(), 5);
    const ObjectOnTile doubled{{44, 16}, dm::demo::faultyLevel().doubledObject};

    // Both the main Return key and the keypad Enter key must go to the object.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        shell.goTos.clear();
        // Row 4 is the doubled object's row.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 4));
        EXPECT_TRUE(shell.goTos.empty()) << "a single click only selects";
        QTest::keyClick(&list, key);
        EXPECT_EQ(shell.goTos, std::vector<ObjectOnTile>{doubled}) << key;
        // The row that names no tile: nothing happens, and the report stays too.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
        QTest::keyClick(&list, key);
        EXPECT_EQ(shell.goTos.size(), 1u) << key;
        EXPECT_TRUE(report.isVisible()) << key;
    }
}

TEST(LevelChecksForm, FindObjectGoesToTheTileItNamesAfterItsMessages) {
    CheckShell shell("checks_go_find");
    shell.recordGoTos();
    shell.asker.reply = 300;
    shell.window->FindObject1Click();
    EXPECT_EQ(shell.prompts.messages(), std::vector<std::string>{"No Level Loaded!"});
    EXPECT_TRUE(shell.goTos.empty());

    shell.openDemoLevel(2);
    const dm::demo::FaultyLevel faulty = dm::demo::faultyLevel();
    struct Case {
        std::optional<std::int32_t> reply; // nothing: the dialog closed
        std::vector<std::string> messages;
        std::optional<ObjectOnTile> goTo;
    };
    // The doubled object is found at its first tile, (44, 16). The lost object is in use but lies
    // nowhere. The free linked record is not in use. An empty reply gives no message and no go-to.
    const Case cases[] = {
        {faulty.doubledObject,
         {"Object Found at X: 44,  Y: 16"},
         ObjectOnTile{{44, 16}, faulty.doubledObject}},
        {faulty.chainHolder,
         {"Object Found at X: 16,  Y: 12"},
         ObjectOnTile{{16, 12}, faulty.chainHolder}},
        {faulty.lostObject, {"Object Not Found"}, std::nullopt},
        {faulty.freeLinked, {"Object Not in Use!"}, std::nullopt},
        {std::nullopt, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case starts with no messages and no recorded requests, so its counts are its own.
        shell.prompts = {};
        shell.goTos.clear();
        shell.messagesBeforeGoTo.clear();
        shell.asker.reply = c.reply;
        shell.window->FindObject1Click();
        EXPECT_EQ(shell.prompts.messages(), c.messages);
        if (c.goTo) {
            EXPECT_EQ(shell.goTos, std::vector<ObjectOnTile>{*c.goTo});
            // The go-to came after all of the case's messages, e.g. one "Object Found" message,
            // then a request recording 1.
            EXPECT_EQ(shell.messagesBeforeGoTo, std::vector<std::size_t>{c.messages.size()});
        } else {
            EXPECT_TRUE(shell.goTos.empty());
        }
    }
}

// The window's own answer: the Objects mode on the tile, scrolled into view, the object selected.
TEST(LevelChecksForm, FindObjectTakesTheWindowToTheObjectOnItsTile) {
    CheckShell shell("checks_go_window");
    shell.openDemoLevel(2);
    dm::SidePanel& panel = shell.window->sidePanel();
    dm::test::child<QScrollBar>(shell.window->mapArea(), "ScrollBar1").setValue(32); // (16, 12)
    const dm::demo::FaultyLevel faulty = dm::demo::faultyLevel();
    shell.asker.reply = faulty.chainHolder;
    shell.window->FindObject1Click();
    // Finding the object switches the side panel to the Objects editing mode.
    EXPECT_EQ(dm::test::child<QComboBox>(panel.column(), "ComboBox1").currentIndex(),
              static_cast<int>(dm::EditingMode::Objects));
    EXPECT_EQ(dm::test::child<QLabel>(panel.column(), "Label1").text(), "X:16");
    EXPECT_EQ(dm::test::child<QLabel>(panel.column(), "Label2").text(), "Y:12");
    const dm::MapView& view = shell.window->session().View;
    // Y 12 is view row 51 (63 − 12). With 32 rows in view, the scroll row must lie from 20 to 51
    // for that row to be shown.
    EXPECT_LE(view.ScrollRow, 63 - 12);
    EXPECT_GE(view.ScrollRow + 32, 63 - 12 + 1);
    // The object panel's tree selects the found object.
    EXPECT_EQ(shell.window->objectPanel().tree().selectedObjectIndex(), faulty.chainHolder);
}

TEST(LevelChecksForm, FindDialogRefusesTextThatIsNoNumberAndGivesNothingWhenClosed) {
    dm::test::qtApplication();
    dm::ScriptedPrompts prompts;
    // The dialog is driven directly here rather than through the window.
    dm::TFindObject dialog(prompts, nullptr);
    QLineEdit& edit1 = child<QLineEdit>(dialog, "Edit1");
    // askObjectNumber runs the dialog modally. The scripted input is therefore queued on a zero
    // timer, which fires inside the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(edit1.text(), ""); // emptied on every showing
        QTest::keyClicks(&edit1, "twelve");
        // Text that is no number shows a message and keeps the dialog open for another try.
        QTest::mouseClick(&child<QPushButton>(dialog, "Button1"), Qt::LeftButton); // Find
        EXPECT_TRUE(dialog.isVisible());
        edit1.setText("12");
        QTest::keyClick(&edit1, Qt::Key_Return); // Find is the default button
    });
    // Text set before the dialog is shown, to prove that showing it empties the field.
    edit1.setText("left over");
    EXPECT_EQ(dialog.askObjectNumber(), std::optional<std::int32_t>(12));
    EXPECT_EQ(prompts.messages(),
              std::vector<std::string>{"'twelve' is not a valid integer value"});

    // Both the close box and Escape must give no number.
    for (const bool escape : {false, true}) {
        QTimer::singleShot(0, &dialog, [&] {
            if (escape)
                QTest::keyClick(&edit1, Qt::Key_Escape);
            else
                dialog.close();
        });
        EXPECT_EQ(dialog.askObjectNumber(), std::nullopt) << (escape ? "Escape" : "close box");
    }
}

} // namespace
