/*
 * Drives the main window of a scratch installation through a Shell that supplies scripted prompts,
 * a scripted level chooser and a recording program launcher. Each test then checks what a user
 * would see, or what they would find on disk. The start-up tests cover the menus, the owner box,
 * the pictures read from the installation and the messages for missing files, which must come in a
 * fixed order. The exit tests read back delvemark.cfg, whose three CRLF-ended lines hold the
 * texture path, the open directory and the save directory. The remaining tests cover Update
 * Strings through the launcher, and the About dialog.
 */
#include "archive/archive_writer.h"
#include "find_child.h"
#include "fixtures/files/write_failure.h"
#include "fixtures/level/level_builder.h"
#include "viewforms/side_panel.h"
#include "viewforms/strip_area.h"
#include "window_shell.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using dm::fixtures::ScriptedLevelChooser;
using dm::test::Installation;
using dm::test::installationWithPictures;
using dm::test::MapPictureColour;
using dm::test::Shell;

// Renders each action as its text, then its shortcut in brackets, then "(disabled)" when it is
// off. One vector comparison thus checks labels, shortcuts and enabled states together. Actions
// without text come out as the empty strings in the expected lists.
std::vector<std::string> menuItems(QMenu& menu) {
    std::vector<std::string> items;
    for (const QAction* action : menu.actions()) {
        std::string item = action->text().toStdString();
        if (!action->shortcut().isEmpty())
            item += " [" + action->shortcut().toString().toStdString() + "]";
        if (!action->isEnabled())
            item += " (disabled)";
        items.push_back(item);
    }
    return items;
}

TEST(MainWindow, StartsWithItsMenusOwnerBoxAndStartPicture) {
    const Installation installation = installationWithPictures("window_start");
    Shell shell(installation);
    dm::TForm1& window = *shell.window;

    // An installation with all its files and readable pictures starts without a single prompt.
    EXPECT_TRUE(shell.prompts.shown().empty());
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0]->text(), "File");
    // Before an archive is open, only Load File, Open Recent, Update Strings, Settings and Exit
    // are enabled.
    EXPECT_EQ(menuItems(*menus[0]->menu()),
              (std::vector<std::string>{"Load File", "Open Recent", "Reload [Ctrl+R] (disabled)",
                                        "Save [F4] (disabled)", "Save As (disabled)",
                                        "Export Level as JSON... (disabled)",
                                        "Import Level from JSON... (disabled)", "",
                                        "Update Strings", "Settings", "Exit"}));
    EXPECT_EQ(menus[1]->text(), "Edit");
    EXPECT_EQ(menuItems(*menus[1]->menu()),
              (std::vector<std::string>{
                  "Undo [Ctrl+Z] (disabled)", "Redo [Ctrl+Shift+Z] (disabled)", "",
                  "Delete Object [Ctrl+Del] (disabled)", "Copy Object [Ctrl+C] (disabled)",
                  "Paste Object [Ctrl+V] (disabled)", "", "Object Flags (disabled)",
                  "Mobile Object Extra Info (disabled)", "Object Special (Enchantments) (disabled)",
                  "Triggers/Traps (disabled)", "Misc. Objects (Lock/Key/Book etc.) (disabled)"}));
    EXPECT_EQ(menus[2]->text(), "View");
    EXPECT_EQ(menuItems(*menus[2]->menu()),
              (std::vector<std::string>{"Zoom In [Ctrl++]", "Zoom Out [Ctrl+-]",
                                        "Actual Size [Ctrl+0]", "Fit Level", "", "3D View [F3]"}));
    EXPECT_EQ(menus[3]->text(), "Level");
    EXPECT_EQ(menuItems(*menus[3]->menu()),
              (std::vector<std::string>{"Check Object List (disabled)", "Find Object",
                                        "Change Level [F2]", "Info"}));
    EXPECT_EQ(menus[4]->text(), "Help");
    EXPECT_EQ(menuItems(*menus[4]->menu()), std::vector<std::string>{"About"});
    EXPECT_EQ(window.windowTitle(), "Delvemark[*]");
    EXPECT_FALSE(window.isWindowModified());

    // 29 entries: a blank first one, then the 28 names Owner 0 to Owner 27 read from the
    // installation's owners.lst. The box stays hidden at start.
    QComboBox& owners = dm::test::panelChild<QComboBox>(window, "ComboBox2");
    ASSERT_EQ(owners.count(), 29);
    EXPECT_EQ(owners.itemText(0), "");
    EXPECT_EQ(owners.itemText(1), "Owner 0");
    EXPECT_EQ(owners.itemText(28), "Owner 27");
    EXPECT_TRUE(owners.isHidden());

    const dm::EditorSession& session = window.session();
    // The map picture is 384 wide and the strip 256 high, each with the colour the scratch
    // pictures were made with. Three textures load from the T64.TR named in the configuration.
    EXPECT_EQ(session.MapImage.width(), 384);
    EXPECT_EQ(session.MapImage.pixel(383, 383), (dm::Rgb{90, 60, 30}));
    EXPECT_EQ(session.StripImage.height(), 256);
    EXPECT_EQ(session.StripImage.pixel(0, 0), (dm::Rgb{10, 20, 30}));
    EXPECT_EQ(session.Textures.TextureCount, 3);

    // The client area shows the picture at the map origin, below the menu bar.
    window.show();
    // The map is drawn at (200, 6) in the client area. Its last pixel, at (583, 389), still has
    // the picture colour, while column 199, just left of it, does not.
    const QImage shown = window.clientArea().grab().toImage();
    EXPECT_EQ(shown.pixel(200, 6), MapPictureColour);
    EXPECT_EQ(shown.pixel(200 + 383, 6 + 383), MapPictureColour);
    EXPECT_NE(shown.pixel(199, 6), MapPictureColour);
    EXPECT_GE(window.clientArea().y(), window.menuBar()->height());
    // The frame border on each side plus the caption give the outer size of 646 by 486.
    EXPECT_EQ(window.width() + 2 * dm::TForm1::FrameBorder, 646);
    EXPECT_EQ(window.height() + dm::TForm1::FrameCaption + 2 * dm::TForm1::FrameBorder, 486);
}

TEST(MainWindow, PaintShowsThePictureStripOnlyInTheTexturesAndDoorsModes) {
    const Installation installation = installationWithPictures("window_strip");
    Shell shell(installation);
    dm::TForm1& window = *shell.window;
    window.show();
    const QRgb paletteColourZero = qRgb(0, 4, 8); // texture 0 is all palette index 0
    // The strip lives in the side panel's column and is hidden at start.
    QWidget& strip = dm::test::child<QWidget>(window.sidePanel().column(), "PictureStrip");
    EXPECT_FALSE(strip.isVisible());
    // Shown, the strip paints only in the modes that have one.
    strip.show();
    // Forced visible outside a mode that has a strip, it must not paint texture 0. With EditMode
    // set to Textures it paints the whole 64 by 256 strip in texture 0's palette colour.
    EXPECT_NE(strip.grab().toImage().pixel(0, 0), paletteColourZero);
    window.session().View.EditMode = dm::EditingMode::Textures;
    const QImage shown = strip.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(64, 256));
    EXPECT_EQ(shown.pixel(0, 0), paletteColourZero);
    EXPECT_EQ(shown.pixel(63, 255), paletteColourZero);
}

TEST(MainWindow, MissingFilesAreReportedInOrderAndTheWindowStillOpens) {
    const Installation installation = dm::test::makeInstallation("window_missing");
    std::filesystem::remove(installation.program("wall1f3.bmp"));
    dm::test::writeText(installation.program("wall1h4.bmp"), "BM, but no picture");
    std::filesystem::remove(installation.program("owners.lst"));
    std::filesystem::remove(installation.program("delvemark.cfg"));
    Shell shell(installation);

    // Each failure is reported in the order the window reads its files: pictures, then owners.lst,
    // then delvemark.cfg. With no configuration there is no texture path, which gives the last
    // message.
    EXPECT_EQ(shell.prompts.messages(),
              (std::vector<std::string>{
                  "Cannot read \"" + installation.program("wall1f3.bmp").string() +
                      "\": No such file or directory",
                  "Cannot read \"" + installation.program("wall1h4.bmp").string() +
                      "\": not a picture the editor can read",
                  "Cannot read \"" + installation.program("owners.lst").string() +
                      "\": No such file or directory",
                  "Cannot read \"" + installation.program("delvemark.cfg").string() +
                      "\": No such file or directory",
                  "No T64.TR file selected!"}));
    const dm::EditorSession& session = shell.window->session();
    EXPECT_EQ(session.MapImage.width(), 384); // plain surfaces of the sizes the view needs
    EXPECT_EQ(session.MapImage.height(), 384);
    EXPECT_EQ(session.MapImage.pixel(10, 10), dm::Rgb{});
    EXPECT_EQ(session.StripImage.width(), 64);
    EXPECT_EQ(session.StripImage.height(), 256);
    // The owner box keeps its 29 entries, now blank, when owners.lst is missing.
    EXPECT_EQ(dm::test::panelChild<QComboBox>(*shell.window, "ComboBox2").count(), 29);
    EXPECT_EQ(dm::test::panelChild<QComboBox>(*shell.window, "ComboBox2").itemText(1), "");
}

TEST(MainWindow, ExitWritesTheConfigurationAsReadWhenNothingWasChosen) {
    const Installation installation = dm::test::makeInstallation("window_exit_plain");
    Shell shell(installation);
    shell.window->show();
    shell.window->Exit1Click();
    EXPECT_FALSE(shell.window->isVisible());
    // Nothing was opened or saved, so the three lines written are the texture path and the two
    // directories as read at start, each ending in CRLF.
    EXPECT_EQ(dm::test::readText(installation.program("delvemark.cfg")),
              installation.data("T64.TR").string() + "\r\n/levels/open\r\n/levels/save\r\n");
}

TEST(MainWindow, ClosingWritesTheDirectoriesOfTheChosenArchives) {
    const Installation installation = dm::test::makeInstallation("window_exit_chosen");
    const auto levels = installation.programDirectory.parent_path() / "levels";
    std::filesystem::create_directories(levels / "copies");
    // A 320-block archive with level 0 in levels, plus a copy under another name in levels/copies,
    // so Save As has a second directory to record.
    dm::ArchiveWriter(320)
        .setLevel(0, dm::fixtures::LevelBuilder().level().bytes(),
                  dm::fixtures::textureMapInOrder().bytes())
        .writeTo((levels / "lev.ark").string());
    std::filesystem::copy_file(levels / "lev.ark", levels / "copies" / "COPY.ARK");

    Shell shell(installation);
    dm::TForm1& window = *shell.window;
    shell.prompts.answer((levels / "lev.ark").string());
    shell.chooser.answer(ScriptedLevelChooser::chosen(0));
    window.Load1Click();
    // The file dialog starts in the open directory read from the configuration.
    EXPECT_EQ(shell.prompts.shown().back().detail, "/levels/open"); // the dialog's start
    EXPECT_TRUE(dm::test::child<QAction>(window, "Reload1").isEnabled());
    EXPECT_TRUE(dm::test::child<QAction>(window, "Save1").isEnabled());
    EXPECT_TRUE(dm::test::child<QAction>(window, "SaveAs1").isEnabled());
    EXPECT_EQ(window.session().MapImage.pixel(0, 0), dm::Rgb{}); // the map was drawn: solid

    shell.prompts.answer((levels / "copies" / "COPY.ARK").string());
    // The copy's name answers the save dialog and "5" the level prompt. allAnswersUsed confirms
    // Save As asked both.
    shell.prompts.answer("5");
    window.SaveAs1Click();
    ASSERT_TRUE(shell.prompts.allAnswersUsed());
    EXPECT_EQ(shell.prompts.messages(), std::vector<std::string>{});

    // Closing the window writes the configuration. The open directory becomes levels, where
    // lev.ark was loaded from, and the save directory becomes levels/copies, where COPY.ARK was
    // saved.
    window.close();
    EXPECT_EQ(dm::test::readText(installation.program("delvemark.cfg")),
              installation.data("T64.TR").string() + "\r\n" + levels.string() + "\r\n" +
                  (levels / "copies").string() + "\r\n");
}

TEST(MainWindow, UnwritableConfigurationIsReportedAndTheWindowStillCloses) {
    const Installation installation = dm::test::makeInstallation("window_exit_full");
    const std::string before = dm::test::readText(installation.program("delvemark.cfg"));
    Shell shell(installation);
    shell.window->show();
    // A changed texture path gives Exit something new to write.
    shell.window->session().Paths.TexturePath = "/elsewhere/T64.TR";
    {
        // While the FileSizeLimit is in scope the configuration cannot be written. The window must
        // still close, show one message naming delvemark.cfg and leave the file as it was.
        const dm::fixtures::FileSizeLimit full(4);
        shell.window->Exit1Click();
    }
    EXPECT_FALSE(shell.window->isVisible());
    ASSERT_EQ(shell.prompts.messages().size(), 1u);
    EXPECT_NE(shell.prompts.messages()[0].find("delvemark.cfg"), std::string::npos);
    EXPECT_EQ(dm::test::readText(installation.program("delvemark.cfg")), before);
}

TEST(MainWindow, UpdateStringsUsesThePackNextToTheTextures) {
    const Installation installation = dm::test::makeInstallation("window_update");
    Shell shell(installation);
    shell.window->UpdateStrings1Click();
    // One launch per name list, four in all. The fourth makes the owners list from strings.pak in
    // the data directory that holds T64.TR, writing owners.lst.new beside the program.
    ASSERT_EQ(shell.launcher.starts.size(), 4u);
    EXPECT_EQ(shell.launcher.starts[3].program, installation.programPath() + "lexipak");
    EXPECT_EQ(shell.launcher.starts[3].arguments,
              (std::vector<std::string>{installation.data("strings.pak").string(),
                                        installation.programPath() + "owners.lst.new", "/e", "0"}));
    // One message counts the lists renewed and asks for a restart.
    EXPECT_EQ(shell.prompts.messages(),
              std::vector<std::string>{"4 of 4 name lists renewed.\n"
                                       "Delvemark must be restarted for changes to take effect!"});
}

TEST(MainWindow, UpdateStringsWithoutTexturePathChangesNothing) {
    const Installation installation = dm::test::makeInstallation("window_update_no_pack");
    // Three empty lines leave the texture path empty, so start-up already warns. Update Strings
    // then warns again in its own wording, launches nothing and leaves objects.lst in place.
    dm::test::writeText(installation.program("delvemark.cfg"), "\r\n\r\n\r\n");
    Shell shell(installation);
    shell.window->UpdateStrings1Click();
    EXPECT_EQ(shell.prompts.messages(),
              (std::vector<std::string>{"No T64.TR file selected!", "No T64.TR File Selected!"}));
    EXPECT_TRUE(shell.launcher.starts.empty());
    EXPECT_TRUE(std::filesystem::exists(installation.program("objects.lst")));
}

TEST(MainWindow, AboutShowsItsTextsAndLocksTheWindowUntilOk) {
    const Installation installation = dm::test::makeInstallation("window_about");
    Shell shell(installation);
    dm::TForm1& window = *shell.window;
    window.show();
    // While About shows, the main window is disabled; OK enables it again and hides the dialog.
    window.About1Click();
    QDialog& about = dm::test::child<QDialog>(window, "Form7");
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.windowTitle(), "About");
    QStringList texts;
    for (const QLabel* label : about.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, QStringList({"Delvemark Level Editor", "Version: 0.87 BETA"}));
    EXPECT_FALSE(window.isEnabled());
    QTest::mouseClick(&dm::test::child<QPushButton>(about, "Button1"), Qt::LeftButton); // OK
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(about.isVisible());
}

} // namespace
