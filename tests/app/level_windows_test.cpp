// The windows for seeing and saving levels, driven through the main window's handlers: Load File
// with the Choose Level dialog, Change Level, Save, Save As, Level Info, the map's check boxes and
// the archive named on the command line.

#include "archive/archive_writer.h"
#include "archive/read_archive_directory.h"
#include "find_child.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/level/level_builder.h"
#include "window_shell.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using dm::ArchiveWriter;
using dm::BlockStorage;
using dm::Rgb;
using dm::fixtures::LevelBuilder;
using dm::fixtures::ScriptedLevelChooser;
using dm::test::child;
using Kind = dm::ScriptedPrompts::Shown::Kind;

// The map colour the tests expect for levelThree's open ground at height 2. Red is what a marker
// turns its pixels when the Objects box is checked, and Black is a solid tile while Wall Color is
// off.
constexpr Rgb OpenAtHeight2{15, 32, 0};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Black{0, 0, 0};

// Open ground at height 2 in the top-left corner of the map (x 0 … 20, y 50 … 63), solid
// elsewhere; a static object on tile (1, 63), whose marker would be at pixels 16 … 19, 4 … 7,
// and one active mobile on (5, 55).
dm::LevelBlock levelThree() {
    // The tests read the 384-pixel map as 12 pixels a tile with y counting down from 63, so pixel
    // (x, y) lies on tile (x / 12, 63 - y / 12). For example, pixel (0, 0) is tile (0, 63) and
    // pixel (383, 383) is tile (31, 32).
    LevelBuilder builder;
    builder.fillTiles(0, 50, 20, 63, 1, 2);
    // One static object, so Level Info counts 767 free static objects against the empty template's
    // 768. The mobile on (5, 55) lowers free mobiles from 254 to 253 and is the one active mobile.
    builder.addObject(1, 63, 0x90);
    builder.addObject(5, 55, 0x45, dm::ObjectKind::Mobile);
    return builder.level();
}

// Every tile is filled alike at height 15, which the map draws as pure blue at (0, 0). The two
// statics share tile (9, 9) and leave 766 of 768 static slots free, while free mobiles stay at
// 254.
dm::LevelBlock levelTwelve() {
    LevelBuilder builder;
    builder.fillTiles(0, 0, 63, 63, 6, 15);
    builder.addObject(9, 9, 0x10);
    builder.addObject(9, 9, 0x11);
    return builder.level();
}

// A scratch installation whose template is a builder's empty object area, and two archives:
// levels.ark (320 blocks) with level 3 raw, level 12 compressed and every other slot unused;
// other.ark (320 blocks) with level 0.
class LevelWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's own name keeps each scratch installation apart, so files written by one test
        // never reach another.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        installation = dm::test::installationWithPictures("windows_" + name);
        levels = installation.programDirectory.parent_path() / "levels";
        std::filesystem::create_directories(levels);
        // lvstuff.dat gets the builder's empty object area. That is why an unused slot opened as a
        // new level equals LevelBuilder().level() exactly.
        const dm::NewLevelTemplate objectArea = LevelBuilder().objectArea();
        dm::fixtures::writeFileBytes(installation.program("lvstuff.dat"),
                                     {objectArea.begin(), objectArea.end()});
        // 320 blocks give the 80 levels, 0 to 79, that the chooser lists and the start-up check
        // names. Slot 12 is stored compressed, so both the chooser's "(Compressed)" line and
        // reading a compressed level are covered.
        ArchiveWriter(320)
            .setLevel(3, levelThree().bytes(), dm::fixtures::textureMapInOrder().bytes())
            .setLevel(12, levelTwelve().bytes(), dm::fixtures::textureMapInOrder().bytes(),
                      BlockStorage::Compressed)
            .writeTo(file("levels.ark"));
        // A second archive that Load File can switch to. Tests compare it byte for byte where they
        // must prove nothing was written to it.
        ArchiveWriter(320)
            .setLevel(0, LevelBuilder().level().bytes(), dm::fixtures::textureMapInOrder().bytes())
            .writeTo(file("other.ark"));
    }

    std::string file(const std::string& name) const { return (levels / name).string(); }

    // The Shell is built on first use, so the first caller decides between the real Choose Level
    // dialog and the scripted chooser. Later arguments are ignored, so a test wanting the real
    // dialog must call shell(true) before anything else touches the window.
    dm::test::Shell& shell(bool realChooser = false) {
        if (!shell_)
            shell_ = std::make_unique<dm::test::Shell>(installation, realChooser);
        return *shell_;
    }
    dm::TForm1& window() { return *shell().window; }
    dm::CurrentLevel& current() { return *window().session().Level; }
    const dm::RgbSurface& map() { return window().session().MapImage; }

    // Queues the file dialog's answer and then the chooser's choice before Load File asks for
    // them. An answer to an unsaved-changes question must be queued before this call, because it
    // is asked ahead of the file name.
    void load(const std::string& name, ScriptedLevelChooser::Choice choice) {
        shell().prompts.answer(file(name));
        shell().chooser.answer(choice);
        window().Load1Click();
    }

    // The level as the archive holds it now.
    dm::LevelBlock storedLevel(const std::string& name, std::int32_t level) const {
        // A separate CurrentLevel reads the file afresh, so the result is what is on disk and not
        // the window's copy in memory. A failed read or open is only recorded as a test failure,
        // and the block is still returned.
        auto stored = std::make_unique<dm::CurrentLevel>();
        stored->archivePath = file(name);
        EXPECT_TRUE(dm::readArchiveDirectory(stored->archivePath, stored->directory).ok());
        EXPECT_TRUE(dm::openLevel(*stored, level).status.ok());
        return stored->levelBlock;
    }

    std::vector<std::uint8_t> bytesOf(const std::string& name) const {
        return dm::fixtures::readFileBytes(levels / name);
    }

    // Gathers the path box and then the four labels, in the order the expected lists use: archive,
    // level number, free statics, free mobiles, active mobiles.
    QStringList levelInfo() {
        QDialog& info = child<QDialog>(window(), "Form8");
        QStringList texts{child<QLineEdit>(info, "Edit1").text()};
        for (const char* label : {"Label5", "Label1", "Label2", "Label4"})
            texts << child<QLabel>(info, label).text();
        return texts;
    }

    // Floor height 15 on tile (0, 63), the tile under pixel (0, 0), makes the level differ from
    // levelThree. A comparison then shows whether the edit was saved or dropped.
    void editTopLeftTile() { current().levelBlock.setTile(0, 63, dm::TileWord::FloorHeight, 15); }

    dm::test::Installation installation;
    std::filesystem::path levels;

  private:
    std::unique_ptr<dm::test::Shell> shell_;
};

TEST_F(LevelWindows, ChooseLevelListsTheArchiveAndTheChosenLevelIsDrawn) {
    dm::test::Shell& user = shell(true);
    dm::TForm1& main = window();
    // An ASSERT inside the lambda returns only from the lambda. This flag, set just before the
    // last press, shows afterwards that every check there ran.
    bool dialogChecked = false;
    // The dialog is modal, so Load File blocks in the dialog's event loop. A zero timer queued
    // before the click runs inside that loop once the dialog is up, and drives the dialog from
    // there.
    QTimer::singleShot(0, &main, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), "Form2");
        const auto press = [dialog](const char* button) {
            QTest::mouseClick(&child<QPushButton>(*dialog, button), Qt::LeftButton);
        };
        QListWidget& list = child<QListWidget>(*dialog, "ListBox1");
        // One line per level: unused slots say so, stored ones show only their number, and the
        // compressed one is marked.
        EXPECT_EQ(list.count(), 80);
        EXPECT_EQ(list.item(0)->text(), "0   (Unused)");
        EXPECT_EQ(list.item(3)->text(), "3");
        EXPECT_EQ(list.item(7)->text(), "7   (Unused)");
        EXPECT_EQ(list.item(12)->text(), "12    (Compressed)");
        EXPECT_EQ(list.item(79)->text(), "79   (Unused)");
        EXPECT_EQ(list.currentRow(), -1);
        press("Button1"); // OK with nothing selected: refused
        EXPECT_TRUE(dialog->isVisible());
        // Selecting a row updates Label1 at once, before OK is pressed.
        list.setCurrentRow(27);
        EXPECT_EQ(child<QLabel>(*dialog, "Label1").text(), "the Ice Caverns,  Level: 4");
        list.setCurrentRow(3);
        dialogChecked = true;
        press("Button1");
    });
    user.prompts.answer(file("levels.ark"));
    main.Load1Click();
    ASSERT_TRUE(dialogChecked);

    EXPECT_EQ(current().levelNumber, 3);
    EXPECT_EQ(current().levelBlock, levelThree());
    EXPECT_TRUE(dm::test::child<QAction>(main, "Reload1").isEnabled());
    EXPECT_TRUE(dm::test::child<QAction>(main, "Save1").isEnabled());
    EXPECT_TRUE(dm::test::child<QAction>(main, "SaveAs1").isEnabled());
    EXPECT_EQ(map().pixel(0, 0), OpenAtHeight2);  // tile (0, 63)
    EXPECT_EQ(map().pixel(383, 383), Black);      // tile (31, 32), solid
    EXPECT_EQ(map().pixel(17, 5), OpenAtHeight2); // markers are off
    // The client area draws the map with its origin at (200, 6), so picture pixel (0, 0) is client
    // pixel (200, 6).
    const QImage client = main.clientArea().grab().toImage();
    EXPECT_EQ(client.pixel(200, 6), qRgb(15, 32, 0));
    EXPECT_EQ(client.pixel(200 + 383, 6 + 383), qRgb(0, 0, 0));
}

TEST_F(LevelWindows, LoadFileThenCancelKeepsTheArchiveLevelAndSaveTarget) {
    load("levels.ark", ScriptedLevelChooser::chosen(3));
    editTopLeftTile();
    const std::string pathBefore = current().archivePath;
    const dm::ArkDirectory directoryBefore = current().directory;
    const dm::LevelBlock levelBefore = current().levelBlock;
    const std::vector<std::uint8_t> otherBefore = bytesOf("other.ark");

    // This answers the unsaved-changes question that Load File asks before its file dialog, so it
    // is queued ahead of the file name that load() adds.
    shell().prompts.answer(dm::SaveChoice::Discard); // the edit stays in memory all the same
    // Cancelling the chooser after another file was picked must leave the old archive, directory,
    // level number and edit all in place.
    load("other.ark", ScriptedLevelChooser::cancelled());
    EXPECT_EQ(current().archivePath, pathBefore);
    EXPECT_TRUE(current().directory == directoryBefore);
    EXPECT_EQ(current().levelNumber, 3);
    EXPECT_EQ(current().levelBlock, levelBefore);
    EXPECT_TRUE(dm::test::child<QAction>(window(), "Save1").isEnabled());

    // Save writes the edit to the still-current levels.ark, slot 3, and shows nothing. other.ark
    // must stay byte for byte as it was.
    window().Save1Click();
    EXPECT_TRUE(shell().prompts.messages().empty());
    EXPECT_EQ(storedLevel("levels.ark", 3), levelBefore);
    EXPECT_EQ(bytesOf("other.ark"), otherBefore);
}

TEST_F(LevelWindows, EmptySlotBecomesANewLevelAndReloadStaysDisabled) {
    // Slot 7 is unused, so it opens as a new level built from lvstuff.dat. There is nothing stored
    // to go back to, so Reload stays disabled while Save and Save As are enabled.
    load("levels.ark", ScriptedLevelChooser::chosen(7));
    EXPECT_EQ(current().levelNumber, 7);
    EXPECT_FALSE(dm::test::child<QAction>(window(), "Reload1").isEnabled());
    EXPECT_TRUE(dm::test::child<QAction>(window(), "Save1").isEnabled());
    EXPECT_TRUE(dm::test::child<QAction>(window(), "SaveAs1").isEnabled());
    EXPECT_EQ(current().levelBlock, LevelBuilder().level()); // solid tiles, template objects
    for (const auto& [x, y] : {std::pair{0, 0}, {200, 150}, {383, 383}})
        EXPECT_EQ(map().pixel(x, y), Black) << x << ", " << y;

    window().Info1Click();
    // The empty template leaves all 768 static and 254 mobile slots free.
    EXPECT_EQ(levelInfo(), QStringList({QString::fromStdString(file("levels.ark")), "Level Nr:  7",
                                        "Free Static Objects:  768", "Free Mobile Objects:  254",
                                        "Active Mobile Objects:  0"}));
}

TEST_F(LevelWindows, LevelInfoDoesNothingBeforeALevelAndReadsTheLevelOnEachShowing) {
    dm::TForm1& main = window();
    main.show();
    // Before any level is open, Info shows nothing. The dialog may not even exist yet, hence the
    // null check.
    main.Info1Click();
    const auto* notYet = main.findChild<QDialog*>("Form8");
    EXPECT_TRUE(notYet == nullptr || !notYet->isVisible());

    load("levels.ark", ScriptedLevelChooser::chosen(3));
    main.Info1Click();
    QDialog& info = child<QDialog>(main, "Form8");
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(info.windowTitle(), "Level Info");
    // While Level Info is up the main window is disabled; OK, or closing the dialog, enables it
    // again.
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(child<QLabel>(info, "Label3").text(), "Current LevFile:");
    EXPECT_TRUE(child<QLineEdit>(info, "Edit1").isReadOnly());
    EXPECT_EQ(levelInfo(), QStringList({QString::fromStdString(file("levels.ark")), "Level Nr:  3",
                                        "Free Static Objects:  767", "Free Mobile Objects:  253",
                                        "Active Mobile Objects:  1"}));
    QTest::mouseClick(&child<QPushButton>(info, "Button1"), Qt::LeftButton); // OK
    EXPECT_TRUE(main.isEnabled());

    // The same dialog is shown again after Change Level to 12. It must show that level's counts,
    // not those read at the first showing.
    shell().chooser.answer(ScriptedLevelChooser::chosen(12));
    main.ChangeLevel1Click();
    main.Info1Click();
    EXPECT_EQ(levelInfo(), QStringList({QString::fromStdString(file("levels.ark")), "Level Nr:  12",
                                        "Free Static Objects:  766", "Free Mobile Objects:  254",
                                        "Active Mobile Objects:  0"}));
    info.close();
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(LevelWindows, SaveAsToLevelTenAppendsItAndLevelEightyIsRefused) {
    load("levels.ark", ScriptedLevelChooser::chosen(3));
    editTopLeftTile();
    const dm::LevelBlock edited = current().levelBlock;
    const std::uint64_t sizeBefore = bytesOf("levels.ark").size();

    shell().prompts.answer(file("levels.ark"));
    // The file name answers the save dialog and "10" answers the level-number prompt, in the order
    // Save As asks them.
    shell().prompts.answer("10");
    window().SaveAs1Click();
    // shown[0] is Load File's dialog from load(). The save dialog starts in the save directory
    // read from the configuration, and the prompt offers the current level, 3.
    const auto& shown = shell().prompts.shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].kind, Kind::SaveDialog);
    EXPECT_EQ(shown[1].text, "ARK Files|*.ARK");
    EXPECT_EQ(shown[1].detail, "/levels/save");
    EXPECT_EQ(shown[2].kind, Kind::TextPrompt);
    EXPECT_EQ(shown[2].text, "Save to Level Nr:");
    EXPECT_EQ(shown[2].detail, "Level nr:|3");
    EXPECT_EQ(current().levelNumber, 10);
    EXPECT_EQ(storedLevel("levels.ark", 10), edited);
    EXPECT_EQ(storedLevel("levels.ark", 3), levelThree());
    const dm::BlockEntry level10 = ArchiveWriter::entryIn(bytesOf("levels.ark"), 10);
    // Slot 10 was unused, so the level is appended: its entry's offset is the archive's old size
    // plus one.
    EXPECT_EQ(level10.offset, static_cast<std::int32_t>(sizeBefore) + 1); // behind the end

    // Level 80 is past the 80 levels that 320 blocks hold. Save As must refuse it and leave the
    // file, the measured size, the directory and the current level untouched.
    const std::vector<std::uint8_t> archiveBefore = bytesOf("levels.ark");
    const dm::ArkDirectory directoryBefore = current().directory;
    const std::uint64_t measuredBefore = current().archiveSize;
    shell().prompts.answer(file("levels.ark"));
    shell().prompts.answer("80");
    window().SaveAs1Click();
    EXPECT_EQ(shell().prompts.messages(), std::vector<std::string>{"Not enough blocks in file!"});
    EXPECT_EQ(current().levelNumber, 10);
    EXPECT_EQ(current().archivePath, file("levels.ark"));
    EXPECT_EQ(current().archiveSize, measuredBefore);
    EXPECT_TRUE(current().directory == directoryBefore);
    EXPECT_EQ(bytesOf("levels.ark"), archiveBefore);
}

TEST_F(LevelWindows, ChangeLevelShowsTheStoredLevelAfterUnsavedEdits) {
    // With no archive open, Change Level only reports it and never shows the chooser.
    window().ChangeLevel1Click();
    EXPECT_EQ(shell().prompts.messages(), std::vector<std::string>{"No File Selected!"});
    EXPECT_TRUE(shell().chooser.shown().empty());

    load("levels.ark", ScriptedLevelChooser::chosen(3));
    editTopLeftTile();
    shell().prompts.answer(dm::SaveChoice::Discard);
    // Choosing the same level after Discard rereads it from the file, so the unsaved floor edit is
    // gone. The chooser opens with the current level preselected.
    shell().chooser.answer(ScriptedLevelChooser::chosen(3));
    window().ChangeLevel1Click();
    EXPECT_EQ(shell().chooser.shown().back().preselectedLine, 3);
    EXPECT_EQ(current().levelBlock, levelThree());
    EXPECT_EQ(map().pixel(0, 0), OpenAtHeight2);
}

TEST_F(LevelWindows, ObjectsAndWallColorCheckBoxesRedrawTheMap) {
    dm::TForm1& main = window();
    main.show();
    // Both boxes start unchecked, so the map is drawn without markers and with solid tiles black.
    EXPECT_EQ(dm::test::panelChild<QCheckBox>(main, "CheckBox1").text(), "Objects");
    EXPECT_EQ(dm::test::panelChild<QCheckBox>(main, "CheckBox9").text(), "Wall Color");
    EXPECT_FALSE(dm::test::panelChild<QCheckBox>(main, "CheckBox1").isChecked());
    EXPECT_FALSE(dm::test::panelChild<QCheckBox>(main, "CheckBox9").isChecked());
    load("levels.ark", ScriptedLevelChooser::chosen(3));
    // 25 * 12 = 300 is the left edge of tile (25, 63), outside levelThree's open area, so that
    // pixel is solid.
    const int solidColumn = 25 * 12; // tile (25, 63)

    // Objects paints the static object's marker on tile (1, 63), pixels 16 to 19 by 4 to 7, in
    // red. Pixel 15, just left of it, keeps the ground colour, and the client area shows the same
    // at offset (200, 6).
    dm::test::panelChild<QCheckBox>(main, "CheckBox1").click();
    EXPECT_EQ(map().pixel(16, 4), Red);
    EXPECT_EQ(map().pixel(19, 7), Red);
    EXPECT_EQ(map().pixel(15, 4), OpenAtHeight2);
    EXPECT_EQ(main.clientArea().grab().toImage().pixel(200 + 17, 6 + 5), qRgb(255, 0, 0));

    // Wall Color turns solid tiles grey and leaves the markers drawn.
    dm::test::panelChild<QCheckBox>(main, "CheckBox9").click();
    EXPECT_EQ(map().pixel(solidColumn, 0), (Rgb{128, 128, 128}));
    EXPECT_EQ(map().pixel(16, 4), Red);
    EXPECT_EQ(main.clientArea().grab().toImage().pixel(200 + solidColumn, 6), qRgb(128, 128, 128));

    // Unchecking both boxes redraws the map as it was first loaded.
    dm::test::panelChild<QCheckBox>(main, "CheckBox1").click();
    dm::test::panelChild<QCheckBox>(main, "CheckBox9").click();
    EXPECT_EQ(map().pixel(16, 4), OpenAtHeight2);
    EXPECT_EQ(map().pixel(solidColumn, 0), Black);
}

TEST_F(LevelWindows, ArchiveNamedAtStartOpensItsLevelOrTheChooseLevelDialog) {
    // A level number given with the archive opens that level directly, without the chooser.
    window().openArchiveAtStart({file("levels.ark"), "12"});
    EXPECT_TRUE(shell().chooser.shown().empty());
    EXPECT_EQ(current().levelNumber, 12);
    EXPECT_EQ(current().levelBlock, levelTwelve());
    EXPECT_EQ(map().pixel(0, 0), (Rgb{0, 0, 255}));
    EXPECT_TRUE(dm::test::child<QAction>(window(), "Reload1").isEnabled());

    // Without a level number the chooser opens with all 80 lines. Its choice then opens like Load
    // File, records the archive as the last one opened and shows no message.
    shell().chooser.answer(ScriptedLevelChooser::chosen(0));
    window().openArchiveAtStart({file("other.ark"), std::nullopt});
    ASSERT_EQ(shell().chooser.shown().size(), 1u);
    EXPECT_EQ(shell().chooser.shown()[0].lines.size(), 80u);
    EXPECT_EQ(current().archivePath, file("other.ark"));
    EXPECT_EQ(current().levelNumber, 0);
    EXPECT_TRUE(shell().prompts.messages().empty());
    EXPECT_EQ(window().session().LastOpenedArchive, file("other.ark"));
}

TEST_F(LevelWindows, BadArchiveOrLevelAtStartIsReportedAndNothingIsOpened) {
    // Each case names a level the archive cannot hold, or a value that is not a number. Every one
    // must be reported and leave no archive open: empty path, level -1 and a directory of no
    // blocks.
    const struct {
        std::string archive;
        std::string level;
        std::string message;
    } cases[] = {
        {"levels.ark", "80",
         "There is no level 80 in \"" + file("levels.ark") + "\" (levels 0 to 79)."},
        {"levels.ark", "-1",
         "There is no level -1 in \"" + file("levels.ark") + "\" (levels 0 to 79)."},
        {"levels.ark", "three", "'three' is not a valid integer value"},
    };
    for (const auto& start : cases) {
        window().openArchiveAtStart({file(start.archive), start.level});
        EXPECT_EQ(shell().prompts.messages().back(), start.message);
        EXPECT_EQ(current().archivePath, "");
        EXPECT_EQ(current().levelNumber, -1);
        EXPECT_EQ(current().directory.blockCount(), 0);
    }
    // A missing file is reported with its name, Save stays disabled and the chooser never appears.
    window().openArchiveAtStart({file("missing.ark"), "0"});
    EXPECT_NE(shell().prompts.messages().back().find("missing.ark"), std::string::npos);
    EXPECT_EQ(current().archivePath, "");
    EXPECT_FALSE(dm::test::child<QAction>(window(), "Save1").isEnabled());
    EXPECT_TRUE(shell().chooser.shown().empty());
}

} // namespace
