// The File menu's "Export Level as JSON..." and "Import Level from JSON..." in the main window,
// chosen with the mouse: enabled once a level is open, the export writes the level in memory, the
// import replaces it as one step of the edit history and marks it modified, and a refused text
// leaves it as it was.

#include "archive/archive_writer.h"
#include "find_child.h"
#include "history/history_commands.h"
#include "level_samples.h"
#include "leveltext/level_text_files.h"
#include "leveltext/level_text_writer.h"
#include "window_shell.h"

#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Kind = dm::ScriptedPrompts::Shown::Kind;

// Each test opens the main window on an installation of its own, with pictures, and an archive
// whose level 2 is the small sample level. Setup waits until the window is exposed so that mouse
// clicks reach it.
class LevelTextWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        installation = dm::test::installationWithPictures("leveltext_window_" + name);
        scratch = installation.programDirectory.parent_path();
        archive = file("levels.ark");
        const auto level = dm::test::smallLevelContent();
        dm::ArchiveWriter(320)
            .setLevel(2, level->level.bytes(), level->textureMap.bytes())
            .writeTo(archive);
        shell = std::make_unique<dm::test::Shell>(installation);
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }

    std::string file(const std::string& name) const { return (scratch / name).string(); }
    dm::TForm1& window() { return *shell->window; }
    dm::CurrentLevel& level() { return *window().session().Level; }

    QMenu& fileMenu() { return *window().menuBar()->actions().front()->menu(); }

    // Throws rather than returning a default, so a missing caption stops the test and names the
    // caption.
    QAction& fileCommand(const QString& caption) {
        for (QAction* action : fileMenu().actions())
            if (action->text() == caption)
                return *action;
        throw std::logic_error("no File menu command " + caption.toStdString());
    }

    // Opens the File menu with a click on the menu bar; the menu shows what it holds.
    void openFileMenu() {
        QMenuBar& bar = *window().menuBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {},
                          bar.actionGeometry(bar.actions().front()).center());
        // The wait keeps choose from reading item geometry before the menu is shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fileMenu()));
    }

    // Chooses a File menu command with the mouse.
    void choose(const QString& caption) {
        // The menu is opened for each choice, and the click lands on the centre of the command's
        // item.
        openFileMenu();
        QMenu& menu = fileMenu();
        QTest::mouseClick(&menu, Qt::LeftButton, {},
                          menu.actionGeometry(&fileCommand(caption)).center());
    }

    dm::test::Installation installation;
    std::filesystem::path scratch;
    std::string archive;
    std::unique_ptr<dm::test::Shell> shell;
};

TEST_F(LevelTextWindow, TheTwoItemsAreEnabledOnceALevelIsOpen) {
    openFileMenu();
    EXPECT_FALSE(fileCommand("Export Level as JSON...").isEnabled());
    EXPECT_FALSE(fileCommand("Import Level from JSON...").isEnabled());
    // The menu is closed before the level opens so that the next click on the bar opens it again.
    fileMenu().close();
    shell->openLevel(archive, 2);
    openFileMenu();
    EXPECT_TRUE(fileCommand("Export Level as JSON...").isEnabled());
    EXPECT_TRUE(fileCommand("Import Level from JSON...").isEnabled());
    fileMenu().close();
}

TEST_F(LevelTextWindow, ExportWritesTheLevelInMemory) {
    shell->openLevel(archive, 2);
    // The edit goes straight into the level block, outside the history, and is not saved, so the
    // file can match only if the export writes the level in memory.
    level().levelBlock.setTile(7, 7, dm::TileWord::FloorHeight, 11); // an edit not yet saved
    // Prompts are reset so shown() holds only this command's dialogs, and the next dialog is
    // answered with the output path.
    shell->prompts = {};
    shell->prompts.answer(file("out.json"));
    choose("Export Level as JSON...");
    ASSERT_EQ(shell->prompts.shown().size(), 1u);
    EXPECT_EQ(shell->prompts.shown()[0].kind, Kind::SaveDialog);
    EXPECT_EQ(shell->prompts.shown()[0].text, dm::kLevelTextFilter);
    std::string text;
    ASSERT_TRUE(dm::readLevelTextFile(file("out.json"), text).ok());
    EXPECT_EQ(text, dm::writeLevelText(*dm::contentOf(level()), window().session().Names));
}

TEST_F(LevelTextWindow, ImportReplacesTheLevelAsOneStepThatUndoTakesBack) {
    shell->openLevel(archive, 2);
    // A copy of the level as opened, kept for comparison after the undo.
    const dm::LevelBlock opened = level().levelBlock;
    auto imported = dm::test::smallLevelContent();
    imported->level.setTile(1, 1, dm::TileWord::FloorHeight, 9);
    imported->level.setTile(2, 1, dm::TileWord::TileType, 6);
    imported->textureMap.setTextureSlot(2, 1);
    ASSERT_TRUE(dm::writeLevelTextFile(file("in.json"), dm::writeLevelText(*imported, {})).ok());
    shell->prompts = {};
    shell->prompts.answer(file("in.json"));
    choose("Import Level from JSON...");
    EXPECT_EQ(shell->prompts.shown().size(), 1u); // the open dialog, no message
    EXPECT_EQ(level().levelBlock, imported->level);
    EXPECT_EQ(level().textureMap, imported->textureMap);
    EXPECT_TRUE(window().isWindowModified());
    EXPECT_TRUE(dm::test::child<QAction>(window(), "Undo1").isEnabled());

    // Ctrl+Z takes the whole import back in one step: the level, the modified mark and the Undo
    // action all return to how they were after opening.
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(level().levelBlock, opened);
    EXPECT_FALSE(window().isWindowModified());
    EXPECT_FALSE(dm::test::child<QAction>(window(), "Undo1").isEnabled());
}

TEST_F(LevelTextWindow, ARefusedTextIsShownAndTheLevelStaysAsItWas) {
    shell->openLevel(archive, 2);
    const dm::LevelBlock opened = level().levelBlock;
    std::string text = dm::writeLevelText(*dm::test::smallLevelContent(), {});
    // The 16 characters "FloorHeight": 2 of the first tile, tiles[0][0], become 20, which is past
    // the field's range of 0 to 15.
    text.replace(text.find("\"FloorHeight\": 2"), 16, "\"FloorHeight\": 20");
    ASSERT_TRUE(dm::writeLevelTextFile(file("bad.json"), text).ok());
    shell->prompts = {};
    shell->prompts.answer(file("bad.json"));
    choose("Import Level from JSON...");
    ASSERT_EQ(shell->prompts.messages().size(), 1u);
    EXPECT_EQ(shell->prompts.messages()[0],
              std::string("\"") + file("bad.json") +
                  "\" was not imported:\ntiles[0][0].FloorHeight: 20 is outside 0 to 15");
    EXPECT_EQ(shell->prompts.shown().back().kind, Kind::Error);
    // Nothing of the refused text reaches the level: its block and the modified mark stay as they
    // were when opened.
    EXPECT_EQ(level().levelBlock, opened);
    EXPECT_FALSE(window().isWindowModified());
}

TEST_F(LevelTextWindow, ImportKeepsTheLevelsExtraBlocksAndSaysSo) {
    shell->openLevel(archive, 2);
    auto imported = dm::test::smallLevelContent();
    // Only the file's extra block A differs. The level opened from the archive keeps 0 data bytes,
    // and one message tells the user that the extra blocks were not taken.
    imported->extraA.dataSize = 2;
    ASSERT_TRUE(dm::writeLevelTextFile(file("extra.json"), dm::writeLevelText(*imported, {})).ok());
    shell->prompts = {};
    shell->prompts.answer(file("extra.json"));
    choose("Import Level from JSON...");
    EXPECT_EQ(level().extraA.dataSize, 0);
    EXPECT_EQ(shell->prompts.messages(),
              std::vector<std::string>{
                  "Imported \"" + file("extra.json") +
                  "\":\nThe extra blocks of the file differ from the level's; the level keeps "
                  "its own. delvemark --import-level writes the file's."});
}

} // namespace
