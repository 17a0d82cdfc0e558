// Undo, Redo, the title and the unsaved-changes question in the main window, driven by real key
// presses and mouse clicks: edits are taken back and brought again, saved, and found in the file.

#include "archive/archive_writer.h"
#include "archive/read_archive_directory.h"
#include "dialogs/enchantment_dialog.h"
#include "dialogs/flags_dialog.h"
#include "dialogs/misc_dialog.h"
#include "dialogs/mobile_info_dialog.h"
#include "dialogs/trap_dialog.h"
#include "find_child.h"
#include "fixtures/files/write_failure.h"
#include "fixtures/level/level_builder.h"
#include "fixtures/level/stored_level.h"
#include "history/history_commands.h"
#include "level_window_test.h"
#include "objects/object_panel.h"
#include "objects/object_tree_view.h"
#include "viewforms/side_panel.h"
#include "viewforms/strip_area.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

using dm::EditingMode;
using dm::TileWord;

// An archive whose level 2 is open floor at height 1 with one static object on tile (10, 10), and
// the window with that level open, shown and active (shortcuts reach only the active window).
class EditHistoryWindow : public dm::test::LevelWindowTest {
  protected:
    // Every test begins from this window. Tests that change the level or save read the archive
    // back through stored().
    void SetUp() override {
        dm::fixtures::LevelBuilder builder;
        builder.fillTiles(0, 0, 63, 63, 1, 1);
        builder.addObject(10, 10, 0x90);
        // The titles checked below show level 2 opened from history.ark, and the level-changing
        // tests choose level 5 or level 2 from the same archive.
        openWindowOn("history", builder.level(), {2, 5});
    }

    dm::SidePanel& panel() { return window().sidePanel(); }
    dm::CurrentLevel& level() { return *window().session().Level; }

    void click(QWidget& widget, QPoint at) { QTest::mouseClick(&widget, Qt::LeftButton, {}, at); }
    // tileCentre gives the pixel at the middle of a tile in the client area, so the click lands on
    // that tile.
    void clickTile(int x, int y) { click(window().clientArea(), dm::test::tileCentre(x, y)); }
    // Ctrl is the default, so keys(Qt::Key_Z) is Ctrl+Z. Save passes NoModifier to send a bare F4.
    void keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(&window(), key, modifiers);
    }

    // Terrain mode, the height box on: a click sets the tile's floor height.
    void paintHeight(int x, int y, const char* height) {
        // The combo index is taken from EditingMode, so the combo's entries must keep the enum's
        // order.
        dm::test::child<QComboBox>(panel().column(), "ComboBox1")
            .setCurrentIndex(static_cast<int>(EditingMode::Terrain));
        // CheckBox10 makes a click paint the floor height, and Edit8 holds that height as text,
        // for example "5".
        dm::test::child<QCheckBox>(panel().column(), "CheckBox10").setChecked(true);
        dm::test::child<QLineEdit>(panel().column(), "Edit8").setText(QString::fromLatin1(height));
        clickTile(x, y);
    }

    // Textures mode: texture slot 1 gets texture 2 through the Select Texture dialog.
    void chooseTextureForSlotOne() {
        dm::test::child<QComboBox>(panel().column(), "ComboBox1")
            .setCurrentIndex(static_cast<int>(EditingMode::Textures));
        // The click on the strip selects slot 1, and Button12 opens the Select Texture dialog
        // (Form10) for it.
        click(dm::test::child<QWidget>(panel().column(), "PictureStrip"), {20, 70});
        dm::test::child<QPushButton>(panel().column(), "Button12").click();
        dm::TForm10& dialog = panel().Form10();
        click(dm::test::child<QWidget>(dialog, "PickerImage"), {20, 128 + 10}); // the third
        dm::test::child<QPushButton>(dialog, "Button1").click();
        // The dialog took activation. The window is activated again and awaited, because keyboard
        // shortcuts sent afterwards reach only the active window.
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    std::unique_ptr<dm::CurrentLevel> stored(std::int32_t number = 2) const {
        // Reads the level back from the archive file, not from the window, so the comparisons see
        // what was really written.
        return dm::fixtures::readStoredLevel(archive, number);
    }

    // Objects mode: a click on the tile shows its tree; `node` selects that node.
    void showObjects(int x, int y, std::optional<std::size_t> node = std::nullopt) {
        dm::test::child<QComboBox>(panel().column(), "ComboBox1")
            .setCurrentIndex(static_cast<int>(EditingMode::Objects));
        clickTile(x, y);
        // Without a node the tile's tree is shown but nothing is selected, which leaves node-only
        // commands such as DeleteObject1 disabled.
        if (node)
            dm::test::panelChild<dm::ObjectTreeView>(window(), "TreeView1")
                .setCurrentItem(dm::test::panelChild<dm::ObjectTreeView>(window(), "TreeView1")
                                    .itemAtPosition(*node));
    }
    std::uint32_t firstObject(int x, int y) {
        // The tests treat 0 in this word as a tile with no objects.
        return level().levelBlock.tile(x, y, TileWord::FirstObject);
    }

    QAction& editCommand(const QString& caption) {
        return dm::test::editCommand(window(), caption);
    }

    dm::HistoryCommands& history() { return window().history(); }
    dm::ObjectPanel& objects() { return window().objectPanel(); }
    std::uint32_t heightAt(int x, int y) {
        return level().levelBlock.tile(x, y, TileWord::FloorHeight);
    }
};

// Paints height 5 at (3, 60), adds an object at (20, 20), undoes both and then redoes only the
// paint. It saves with F4 and checks that the file holds the paint but not the object. Finally,
// the other Redo brings the object back.
TEST_F(EditHistoryWindow, KeysUndoAndRedoEditsAndTheSavedFileHoldsTheResult) {
    const auto opened = stored();
    EXPECT_EQ(window().windowTitle(), "Delvemark - history.ark - Level 2[*]");
    EXPECT_FALSE(window().isWindowModified());
    EXPECT_FALSE(dm::test::child<QAction>(window(), "Undo1").isEnabled());

    paintHeight(3, 60, "5");
    ASSERT_EQ(heightAt(3, 60), 5u);
    EXPECT_TRUE(window().isWindowModified());
    EXPECT_TRUE(dm::test::child<QAction>(window(), "Undo1").isEnabled());
    // Map cells are 12 pixels wide, and +5 lands inside a cell. Pixel columns 41 and 53 fall in
    // tile columns 3 and 4 of the same row, giving the painted tile and an unpainted neighbour.
    const dm::Rgb paintedColour = window().session().MapImage.pixel(12 * 3 + 5, 12 * 3 + 5);
    const dm::Rgb floorColour = window().session().MapImage.pixel(12 * 4 + 5, 12 * 3 + 5);
    ASSERT_NE(paintedColour, floorColour);
    showObjects(20, 20);
    click(dm::test::panelChild<QPushButton>(window(), "Button2"), {10, 10}); // New Static Object
    ASSERT_NE(firstObject(20, 20), 0u);
    EXPECT_EQ(objects().tree().size(), 1u);

    keys(Qt::Key_Z);
    EXPECT_EQ(firstObject(20, 20), 0u);
    // The panel's tree is rebuilt from the level after the Undo, so the removed object vanishes
    // from it too.
    EXPECT_TRUE(objects().tree().empty()); // the tree of the tile, built afresh
    EXPECT_EQ(heightAt(3, 60), 5u);
    keys(Qt::Key_Z);
    // After two Undos the block equals the stored one and the modified mark clears, because the
    // history is back at the opened state.
    EXPECT_EQ(level().levelBlock, opened->levelBlock);
    EXPECT_FALSE(window().isWindowModified());
    EXPECT_FALSE(dm::test::child<QAction>(window(), "Undo1").isEnabled());
    EXPECT_TRUE(dm::test::child<QAction>(window(), "Redo1").isEnabled());
    EXPECT_EQ(window().session().MapImage.pixel(12 * 3 + 5, 12 * 3 + 5), floorColour); // redrawn

    // Ctrl+Y redoes one step only, the paint; the object stays undone.
    keys(Qt::Key_Y);
    EXPECT_EQ(heightAt(3, 60), 5u);
    EXPECT_EQ(firstObject(20, 20), 0u);
    EXPECT_EQ(window().session().MapImage.pixel(12 * 3 + 5, 12 * 3 + 5), paintedColour);
    EXPECT_TRUE(window().isWindowModified());

    keys(Qt::Key_F4, Qt::NoModifier); // Save
    // No message was shown, so the save raised no error.
    EXPECT_TRUE(shell->prompts.messages().empty());
    EXPECT_FALSE(window().isWindowModified());
    const auto saved = stored();
    EXPECT_EQ(saved->levelBlock, level().levelBlock);
    EXPECT_EQ(saved->levelBlock.tile(3, 60, TileWord::FloorHeight), 5u);
    EXPECT_EQ(saved->levelBlock.tile(20, 20, TileWord::FirstObject), 0u);
    // Starting from the opened block and changing only the one height shows that the save wrote
    // nothing else.
    dm::LevelBlock expected = opened->levelBlock;
    expected.setTile(3, 60, TileWord::FloorHeight, 5);
    EXPECT_EQ(saved->levelBlock, expected);

    // The other Redo brings the object back; undoing past the save marks the level again.
    keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(firstObject(20, 20), 0u);
    EXPECT_TRUE(window().isWindowModified());
    keys(Qt::Key_Z);
    EXPECT_FALSE(window().isWindowModified());
}

// Each kind of edit, undone, gives the bytes before it and the tile's tree as it was; redone, the
// bytes after it. Typing into a box is one step however many keys it took. The Edit menu names the
// step Undo and Redo would take.
TEST_F(EditHistoryWindow, EveryKindOfEditIsOneNamedStepBackAndForth) {
    struct Kind {
        const char* name; // as the Edit menu names the step
        // `prepare` runs before the snapshots are taken, so selecting or copying is not counted as
        // part of the step.
        std::function<void()> prepare;
        std::function<void()> edit;
    };
    const std::vector<Kind> kinds{
        {"Paint Terrain", [] {}, [&] { paintHeight(3, 60, "5"); }},
        {"Choose Texture", [] {}, [&] { chooseTextureForSlotOne(); }},
        {"New Static Object", [&] { showObjects(10, 10); },
         [&] { dm::test::panelChild<QPushButton>(window(), "Button2").click(); }},
        {"New Mobile Object", [&] { showObjects(10, 10); },
         [&] { dm::test::panelChild<QPushButton>(window(), "Button4").click(); }},
        {"Delete Object", [&] { showObjects(10, 10, 0); },
         [&] { dm::test::child<QAction>(window(), "DeleteObject1").trigger(); }},
        {"Paste Object",
         [&] {
             showObjects(10, 10, 0);
             dm::test::child<QAction>(window(), "CopyObject1").trigger();
             showObjects(12, 12);
         },
         [&] { dm::test::child<QAction>(window(), "PasteObject1").trigger(); }},
        {"Object Quantity", [&] { showObjects(10, 10, 0); },
         [&] { QTest::keyClicks(&dm::test::panelChild<QLineEdit>(window(), "Edit5"), "37"); }},
        {"Object Flags", [&] { showObjects(10, 10, 0); },
         [&] {
             editCommand("Object Flags").trigger();
             // The Object Flags command opens Form3. Toggling CheckBox1 and pressing OK makes the
             // change.
             window().Form3().findChild<QCheckBox*>("CheckBox1")->click(); // "Unk 1:"
             window().Form3().findChild<QPushButton*>("Button1")->click(); // OK
         }},
        {"Object Owner", [&] { showObjects(10, 10, 0); },
         [&] {
             // Selecting all first makes the typed "12" replace the owner instead of being added
             // to it.
             dm::test::panelChild<QLineEdit>(window(), "Edit4").selectAll();
             QTest::keyClicks(&dm::test::panelChild<QLineEdit>(window(), "Edit4"), "12");
         }},
    };
    for (const Kind& kind : kinds) {
        kind.prepare();
        const dm::LevelSnapshot before = dm::snapshotOf(level());
        // The tree is saved too, because Undo must rebuild the panel's tree as it was, not only
        // the bytes.
        const std::vector<dm::TreeNode> treeBefore = objects().tree().nodes();
        kind.edit();
        const dm::LevelSnapshot after = dm::snapshotOf(level());
        ASSERT_NE(after, before) << kind.name;
        EXPECT_EQ(dm::test::child<QAction>(window(), "Undo1").text().toStdString(),
                  std::string("Undo ") + kind.name);
        EXPECT_EQ(dm::test::child<QAction>(window(), "Redo1").text(), "Redo");

        // After one Undo the Redo action carries the step's name and the level equals `before`.
        dm::test::child<QAction>(window(), "Undo1").trigger();
        EXPECT_EQ(dm::test::child<QAction>(window(), "Redo1").text().toStdString(),
                  std::string("Redo ") + kind.name);
        EXPECT_EQ(dm::snapshotOf(level()), before) << kind.name;
        EXPECT_EQ(objects().tree().nodes(), treeBefore) << kind.name;
        EXPECT_FALSE(dm::test::child<QAction>(window(), "DeleteObject1").isEnabled())
            << kind.name; // no node selected
        dm::test::child<QAction>(window(), "Undo1")
            .trigger(); // nothing further back: the history began at the opening
        EXPECT_EQ(dm::snapshotOf(level()), before) << kind.name;
        // Redo must give exactly the snapshot taken right after the edit, not merely something
        // different from `before`.
        dm::test::child<QAction>(window(), "Redo1").trigger();
        EXPECT_EQ(dm::snapshotOf(level()), after) << kind.name;
        dm::test::child<QAction>(window(), "Undo1").trigger();
        history().workflowDone(true); // the next kind starts from a fresh history
    }
}

// The OK of every property dialog, opened on an object and changed as a user would, ends one step
// named after the dialog; one Undo takes back what the dialog wrote.
TEST_F(EditHistoryWindow, EveryDialogsOkEndsAStepOfItsName) {
    // setCurrentIndex alone does not emit activated, which Qt emits only for user choices, so the
    // signal is emitted by hand for the dialogs that act on it.
    const auto chooseKind = [](QDialog& dialog, int kind) {
        auto* kinds = dialog.findChild<QComboBox*>("ComboBox1");
        kinds->setCurrentIndex(kind);
        Q_EMIT kinds->activated(kind);
    };
    struct Case {
        const char* label;
        dm::ObjectRecordDialog& dialog;
        dm::ObjectIndex object;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"Object Flags", window().Form3(), 300,
         [&] { window().Form3().findChild<QCheckBox*>("CheckBox1")->click(); }},
        {"Mobile Object Extra Info", window().Form4(), 4,
         [&] { window().Form4().findChild<QLineEdit*>("Edit4")->setText("12"); }},
        {"Object Special", window().Form5(), 300,
         [&] {
             chooseKind(window().Form5(), 4);
             window().Form5().findChild<QListWidget*>("ListBox1")->setCurrentRow(0);
         }},
        {"Triggers/Traps", window().Form9(), 300, [&] { chooseKind(window().Form9(), 2); }},
        {"Misc. Objects", window().Form12(), 300, [&] { chooseKind(window().Form12(), 3); }},
    };
    for (const Case& edit : cases) {
        const dm::LevelSnapshot before = dm::snapshotOf(level());
        edit.dialog.openFor(edit.object);
        edit.change();
        // OK is found by its role in the button box rather than by its name, so each dialog's
        // accepting button is clicked whatever its text.
        for (QAbstractButton* button : edit.dialog.findChild<QDialogButtonBox*>()->buttons())
            if (edit.dialog.findChild<QDialogButtonBox*>()->buttonRole(button) ==
                QDialogButtonBox::AcceptRole)
                button->click();
        // The loop stops at the first dialog that stays open or changes nothing, since the Undo
        // checks after it would mean nothing.
        ASSERT_FALSE(edit.dialog.isVisible()) << edit.label;
        ASSERT_NE(dm::snapshotOf(level()), before) << edit.label;
        EXPECT_EQ(dm::test::child<QAction>(window(), "Undo1").text().toStdString(),
                  std::string("Undo ") + edit.label);
        dm::test::child<QAction>(window(), "Undo1").trigger();
        EXPECT_EQ(dm::snapshotOf(level()), before) << edit.label;
    }
}

// Changing level with Discard starts a new history, so Ctrl+Z on level 5 leaves the height at 1.
// Save As then moves the title to level 9 but keeps the edits undoable.
TEST_F(EditHistoryWindow, OpeningALevelStartsANewHistoryAndSaveAsRenamesTheTitle) {
    paintHeight(3, 60, "5");
    shell->prompts.answer(dm::SaveChoice::Discard);
    shell->chooser.answer(dm::fixtures::ScriptedLevelChooser::chosen(5));
    window().ChangeLevel1Click();
    EXPECT_EQ(window().windowTitle(), "Delvemark - history.ark - Level 5[*]");
    EXPECT_FALSE(window().isWindowModified());
    EXPECT_FALSE(dm::test::child<QAction>(window(), "Undo1").isEnabled());
    keys(Qt::Key_Z);
    // Height 1 shows the painted edit was dropped along with level 2, and that Ctrl+Z found
    // nothing to undo.
    EXPECT_EQ(heightAt(3, 60), 1u);

    paintHeight(3, 60, "7");
    // Save As asks for the archive first and then the level number, so the answers are scripted in
    // that order.
    shell->prompts.answer(archive);
    shell->prompts.answer("9");
    window().SaveAs1Click();
    EXPECT_EQ(window().windowTitle(), "Delvemark - history.ark - Level 9[*]");
    EXPECT_FALSE(window().isWindowModified());
    EXPECT_TRUE(dm::test::child<QAction>(window(), "Undo1")
                    .isEnabled()); // the edits stay undoable after a save
    EXPECT_EQ(stored(9)->levelBlock, level().levelBlock);
}

// The five ways out of a level with unsaved edits, each answered in each of the four ways.
enum class WayOut { LoadFile, ChangeLevel, Reload, Exit, CloseBox };
enum class Answer { Save, Discard, Cancel, FailingSave };

// Runs every pairing of a way out with an answer, twenty cases, each starting from one painted
// height.
class UnsavedChangesWindow : public EditHistoryWindow,
                             public ::testing::WithParamInterface<std::tuple<WayOut, Answer>> {
  protected:
    // What was shown after the level was opened.
    auto newlyShown() const { return shell->prompts.shown().begin() + 1; }

    // Scripts what the way out asks when it goes on, takes it, and tells whether it went on.
    bool takeWayOut(WayOut way, bool scriptGoingOn) {
        // Each case judges whether it went on by its own visible effect, because the ways out have
        // no common result.
        switch (way) {
        case WayOut::LoadFile:
            // When going on, Load shows an open dialog, which is cancelled here so that no file is
            // opened; showing the dialog at all is the sign that it went on.
            if (scriptGoingOn)
                shell->prompts.answer(std::nullopt); // the open dialog, cancelled
            window().Load1Click();
            return std::any_of(newlyShown(), shell->prompts.shown().end(), [](const auto& shown) {
                return shown.kind == dm::ScriptedPrompts::Shown::Kind::OpenDialog;
            });
        case WayOut::ChangeLevel:
            if (scriptGoingOn)
                shell->chooser.answer(dm::fixtures::ScriptedLevelChooser::chosen(2));
            window().ChangeLevel1Click();
            // The chooser was shown once when the window opened, so a second showing means Change
            // Level went on.
            return shell->chooser.shown().size() > 1; // the first chose the level at the start
        case WayOut::Reload:
            window().Reload1Click();
            // Reload went on if the window again matches the file. With Save both hold the paint;
            // with Cancel or a failed save the window still differs.
            return level().levelBlock == stored()->levelBlock;
        case WayOut::Exit:
            window().Exit1Click();
            return !window().isVisible();
        case WayOut::CloseBox:
            // close() returns false when the close event is ignored, that is, when the question
            // was cancelled or the save failed.
            return window().close();
        }
        // Reached only for a value outside the enum.
        return false;
    }
};

TEST_P(UnsavedChangesWindow, SaveDiscardOrCancelBeforeTheLevelIsDropped) {
    const auto [way, answer] = GetParam();
    paintHeight(3, 60, "5");
    // A failed save counts as not going on: the level and its edits must stay.
    const bool goesOn = answer == Answer::Save || answer == Answer::Discard;
    // FailingSave answers Save to the question; the save itself then fails under the size limit.
    shell->prompts.answer(answer == Answer::Discard  ? dm::SaveChoice::Discard
                          : answer == Answer::Cancel ? dm::SaveChoice::Cancel
                                                     : dm::SaveChoice::Save);
    bool wentOn = false;
    {
        // The limit holds only inside this block, so the save fails while the later reads of the
        // archive are not affected.
        std::optional<dm::fixtures::FileSizeLimit> full;
        if (answer == Answer::FailingSave)
            full.emplace(1000);
        wentOn = takeWayOut(way, goesOn);
    }
    EXPECT_EQ(wentOn, goesOn);
    EXPECT_TRUE(shell->prompts.allAnswersUsed());
    ASSERT_NE(newlyShown(), shell->prompts.shown().end());
    EXPECT_EQ(newlyShown()->kind, dm::ScriptedPrompts::Shown::Kind::SaveQuestion);
    EXPECT_EQ(newlyShown()->text, "The level has unsaved changes.");
    // The single message under FailingSave is the report of the failed save.
    EXPECT_EQ(shell->prompts.messages().size(), answer == Answer::FailingSave ? 1u : 0u);
    // The file holds the painted height only when the save succeeded; in every other case it keeps
    // height 1.
    EXPECT_EQ(stored()->levelBlock.tile(3, 60, TileWord::FloorHeight),
              answer == Answer::Save ? 5u : 1u);
    if (!goesOn) { // nothing lost
        EXPECT_EQ(heightAt(3, 60), 5u);
        EXPECT_TRUE(window().isVisible());
        EXPECT_TRUE(window().isWindowModified());
        EXPECT_TRUE(dm::test::child<QAction>(window(), "Undo1").isEnabled());
    }
}

// Names the cases like LoadFile_Save. The arrays are indexed by the enum values, so their order
// must match the enums'.
std::string caseName(const ::testing::TestParamInfo<std::tuple<WayOut, Answer>>& info) {
    static const char* const ways[] = {"LoadFile", "ChangeLevel", "Reload", "Exit", "CloseBox"};
    static const char* const answers[] = {"Save", "Discard", "Cancel", "FailingSave"};
    return std::string(ways[static_cast<int>(std::get<0>(info.param))]) + "_" +
           answers[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(FiveWaysOut, UnsavedChangesWindow,
                         ::testing::Combine(::testing::Values(WayOut::LoadFile, WayOut::ChangeLevel,
                                                              WayOut::Reload, WayOut::Exit,
                                                              WayOut::CloseBox),
                                            ::testing::Values(Answer::Save, Answer::Discard,
                                                              Answer::Cancel, Answer::FailingSave)),
                         caseName);

} // namespace
