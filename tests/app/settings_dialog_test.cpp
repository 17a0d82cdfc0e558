/*
 * Drives the Settings dialog of the main window: the texture path field, OK by button or Return,
 * Cancel, Escape, the close box and Browse. Each test checks what the dialog leaves in the session
 * and in the prompts. SetUp builds an installation and a second data directory "other" with a
 * different palette, five textures and four doors, then shows the window with the dialog already
 * open. A texture count of 5 instead of 3, or a first colour byte of 28 instead of 0, shows that
 * the graphics were reloaded from "other".
 */
#include "common/scripted_prompts.h"
#include "find_child.h"
#include "fixtures/level/scripted_level_chooser.h"
#include "installation_fixture.h"
#include "qt_test_application.h"
#include "recording_launcher.h"
#include "app/main_window.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using dm::test::Installation;

struct SettingsFixture : ::testing::Test {
    // Declared before otherData, which is initialised from it, so this member order must stay.
    Installation installation = dm::test::makeInstallation("settings");
    dm::ScriptedPrompts prompts;
    dm::test::RecordingLauncher launcher;
    dm::fixtures::ScriptedLevelChooser chooser;
    // The window holds pointers to prompts, launcher and chooser. Because it is declared after
    // them, it is destroyed first.
    std::unique_ptr<dm::TForm1> window;
    std::filesystem::path otherData = installation.dataDirectory.parent_path() / "other";

    void SetUp() override {
        dm::test::qtApplication();
        // A second data directory with other colours, five textures and four doors.
        std::filesystem::create_directories(otherData);
        dm::test::writePalette(otherData / "pals.dat", 7);
        dm::test::writeTextures(otherData / "T64.TR", 5);
        dm::test::writeDoors(otherData / "doors.gr", 4);
        window = std::make_unique<dm::TForm1>(installation.programPath(),
                                              dm::ShellServices{&prompts, &launcher, &chooser});
        window->show();
        // The dialog is opened here, so every test starts with it showing and the main window
        // disabled.
        window->Settings1Click();
    }

    QDialog& settings() { return dm::test::child<QDialog>(*window, "Form6"); }
    QLineEdit& edit1() { return dm::test::child<QLineEdit>(settings(), "Edit1"); }
    void click(const char* button) {
        QTest::mouseClick(&dm::test::child<QPushButton>(settings(), button), Qt::LeftButton);
    }
    dm::EditorSession& session() { return window->session(); }
};

TEST_F(SettingsFixture, ShowsTheTexturePathAndLocksTheMainWindow) {
    EXPECT_TRUE(settings().isVisible());
    EXPECT_EQ(settings().windowTitle(), "Settings");
    EXPECT_EQ(edit1().text().toStdString(), installation.data("T64.TR").string());
    EXPECT_FALSE(window->isEnabled());
}

TEST_F(SettingsFixture, OkTakesThePathAndReloadsTheGraphics) {
    const std::string texturePath = (otherData / "T64.TR").string();
    edit1().setText(QString::fromStdString(texturePath));
    QTest::keyClick(&edit1(), Qt::Key_Return); // OK, not Browse, is the default button

    EXPECT_FALSE(settings().isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(session().Paths.TexturePath, texturePath);
    // The string pack path follows the new texture file's directory.
    EXPECT_EQ(session().Data.StringPackPath, (otherData / "strings.pak").string());
    EXPECT_EQ(session().Colours.Bytes[0], 28); // (0 + 7) * 4
    EXPECT_EQ(session().Textures.TextureCount, 5);
    EXPECT_EQ(session().Doors.DoorCount, 4);
}

TEST_F(SettingsFixture, CancelEscapeAndTheCloseBoxLeaveEverythingUntouched) {
    const std::string configured = installation.data("T64.TR").string();
    // Each way of leaving is run in turn, and SCOPED_TRACE names the one that fails. Each pass
    // reopens the dialog, because the pass before closed it.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Cancel",
         [&] {
             QTest::mouseClick(&dm::test::child<QPushButton>(settings(), "Button3"),
                               Qt::LeftButton);
         }},
        {"Escape", [&] { QTest::keyClick(&edit1(), Qt::Key_Escape); }},
        {"the close box", [&] { settings().close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        window->Settings1Click();
        edit1().setText(QString::fromStdString((otherData / "T64.TR").string()));
        leave();
        EXPECT_FALSE(settings().isVisible());
        EXPECT_TRUE(window->isEnabled());
        // Leaving without OK puts the configured path back into the field and keeps the old
        // graphics.
        EXPECT_EQ(edit1().text().toStdString(), configured);
        EXPECT_EQ(session().Paths.TexturePath, configured);
        EXPECT_EQ(session().Colours.Bytes[0], 0);
        EXPECT_EQ(session().Textures.TextureCount, 3);
    }
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(SettingsFixture, OkWithAnEmptyFieldLoadsNothing) {
    edit1().clear();
    click("Button2"); // OK
    // An empty field on OK gives this message, clears both paths, reloads nothing and still closes
    // the dialog.
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"No T64.TR file selected!"});
    EXPECT_EQ(session().Paths.TexturePath, "");
    EXPECT_EQ(session().Data.StringPackPath, ""); // Update Strings now says so too
    EXPECT_EQ(session().Textures.TextureCount, 3);
    EXPECT_FALSE(settings().isVisible());
}

TEST_F(SettingsFixture, BrowsePutsTheChosenFileInTheField) {
    // Scripts the file dialog's answer. The shown prompt records the filter as text and the
    // starting directory, with a trailing slash, as detail.
    prompts.answer((otherData / "T64.TR").string());
    click("Button1"); // Browse
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "Nethra2 Texture File: (T64.TR)|t64.tr");
    EXPECT_EQ(prompts.shown()[0].detail, installation.dataDirectory.string() + "/");
    EXPECT_EQ(edit1().text().toStdString(), (otherData / "T64.TR").string());

    prompts.answer(std::nullopt); // cancelled: the field keeps its text
    click("Button1");             // Browse
    EXPECT_EQ(edit1().text().toStdString(), (otherData / "T64.TR").string());
    EXPECT_EQ(session().Textures.TextureCount, 3); // nothing applied before OK
}

} // namespace
