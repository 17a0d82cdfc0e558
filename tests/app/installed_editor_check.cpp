// The installed editor as a user meets it, run by scripts/install_check.sh after `cmake --install`:
// the real main window on the installed program directory, which a user cannot write, opens the
// demo archive, keeps a changed texture path across a restart in the user's configuration
// directory, and regenerates its name lists there with the installed lexipak.
//
// Environment: DELVEMARK_PREFIX (the install prefix), DELVEMARK_DEMO (the generated demo data),
// DELVEMARK_CONFIG_HOME (an empty directory standing for $XDG_CONFIG_HOME).

#include "common/scripted_prompts.h"
#include "find_child.h"
#include "fixtures/level/scripted_level_chooser.h"
#include "installation_fixture.h"
#include "qt_test_application.h"
#include "startup/editor_locations.h"
#include "app/main_window.h"
#include "ui/surface_image.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

fs::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

bool listsComplete(const std::string& directory) {
    const std::string closing = std::string(78, '-') + "\r\n";
    for (const char* file : {"objects.lst", "spells.lst", "npcnames.lst", "owners.lst"}) {
        if (!fs::exists(directory + file))
            return false;
        const std::string text = dm::test::readText(directory + file);
        if (!text.ends_with(closing))
            return false;
    }
    return true;
}

TEST(InstalledEditor, KeepsItsSettingsInTheUsersDirectoryAndReadsTheInstalledCompanions) {
    const fs::path prefix = fromEnvironment("DELVEMARK_PREFIX");
    const fs::path demo = fromEnvironment("DELVEMARK_DEMO");
    const fs::path configHome = fromEnvironment("DELVEMARK_CONFIG_HOME");
    ASSERT_FALSE(prefix.empty() || demo.empty() || configHome.empty())
        << "run by scripts/install_check.sh";
    dm::test::qtApplication();

    // What the installed program finds when a user, who cannot write its directory, starts it.
    const dm::EditorDirectories directories = dm::locateEditorDirectories(
        {(prefix / "bin/").string(), false, true, configHome.string(), "/nonexistent"});
    ASSERT_EQ(directories.settings, (configHome / "delvemark/").string());
    ASSERT_EQ(directories.companions, (prefix / "share/delvemark/").string());
    const std::string texturePath = (demo / "T64.TR").string();

    dm::fixtures::ScriptedLevelChooser chooser;
    dm::ScriptedPrompts firstPrompts;
    {
        dm::TForm1 window(directories, {&firstPrompts, nullptr, &chooser});
        const std::string configuration = directories.settings + "delvemark.cfg";
        EXPECT_EQ(firstPrompts.messages(),
                  (std::vector<std::string>{"Cannot read \"" + configuration +
                                                "\": No such file or directory",
                                            "No T64.TR file selected!"}));
        const dm::RgbSurface startPicture =
            dm::loadStartPicture(directories.companions + dm::MapPictureFileName, dm::MapImageSide,
                                 dm::MapImageSide)
                .surface;
        EXPECT_EQ(window.session().MapImage.words().size(), startPicture.words().size());
        EXPECT_TRUE(std::equal(startPicture.words().begin(), startPicture.words().end(),
                               window.session().MapImage.words().begin()));
        EXPECT_NE(startPicture.pixel(100, 100), dm::Rgb{}) << "the installed start picture";

        window.openArchiveAtStart({(demo / "lev.ark").string(), "0"});
        EXPECT_EQ(window.session().Level->levelNumber, 0);

        window.Settings1Click();
        QDialog& settings = dm::test::child<QDialog>(window, "Form6");
        dm::test::child<QLineEdit>(settings, "Edit1").setText(QString::fromStdString(texturePath));
        dm::test::child<QPushButton>(settings, "Button2").click(); // OK
        EXPECT_GT(window.session().Textures.TextureCount, 0);

        const std::size_t shownBefore = firstPrompts.messages().size();
        window.UpdateStrings1Click(); // the installed lexipak, once per list, waited for
        EXPECT_EQ(firstPrompts.messages().size(), shownBefore + 1);
        EXPECT_EQ(firstPrompts.messages().back(),
                  "4 of 4 name lists renewed.\n"
                  "Delvemark must be restarted for changes to take effect!");
        window.Exit1Click();
    }
    ASSERT_TRUE(listsComplete(directories.settings)); // complete once Update Strings returned

    dm::ScriptedPrompts nextPrompts;
    dm::TForm1 restarted(directories, {&nextPrompts, nullptr, &chooser});
    EXPECT_EQ(nextPrompts.messages(), std::vector<std::string>{});
    EXPECT_EQ(restarted.session().Paths.TexturePath, texturePath);
    EXPECT_EQ(restarted.session().Paths.OpenDirectory, demo.string());
    EXPECT_FALSE(restarted.session().Names.ObjectNames[0].empty());
    EXPECT_FALSE(restarted.session().Names.OwnerNames[0].empty());
    for (const char* file : {"delvemark.cfg", "objects.lst", "owners.lst"})
        EXPECT_FALSE(fs::exists(prefix / "bin" / file)) << "nothing written beside the program";
}

} // namespace
