/*
 * Starts a dm::EditorSession against a test installation, then checks what startSession loaded and
 * what it reported through the scripted prompts. startSession reads the name lists before the
 * configuration, as the order of the messages shows. It also reads the new-level template and,
 * from the configured texture path, the palette, the textures and the doors beside it. A failed
 * step either reports a message or leaves its part empty, and the other steps still run.
 * configurationAtExit and openDialogDirectory replace the directories read at start with those of
 * the files chosen during the session.
 */
#include "common/scripted_prompts.h"
#include "installation_fixture.h"
#include "startup/editor_session.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using dm::test::Installation;

std::unique_ptr<dm::EditorSession> startIn(const Installation& installation,
                                           dm::ScriptedPrompts& prompts) {
    auto session = std::make_unique<dm::EditorSession>();
    // Every directory is set to the installation's program path, so all files are looked for
    // beside it.
    session->Directories = dm::EditorDirectories(installation.programPath());
    dm::startSession(*session, prompts);
    return session;
}

TEST(StartSession, CompleteInstallationStartsSilentlyWithEverythingLoaded) {
    const Installation installation = dm::test::makeInstallation("session_complete");
    dm::ScriptedPrompts prompts;
    const auto session = startIn(installation, prompts);

    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(session->Names.ObjectNames[7], "Object 7");
    EXPECT_EQ(session->Names.NpcNames[19], "Creature 19");
    EXPECT_EQ(session->Names.ObjectNames[20], std::string(75, '-')); // the closing line
    EXPECT_EQ(session->Names.OwnerNames[0], "Owner 0");
    EXPECT_EQ(session->Names.OwnerNames[27], "Owner 27");
    EXPECT_EQ(session->Paths.TexturePath, installation.data("T64.TR").string());
    EXPECT_EQ(session->Paths.OpenDirectory, "/levels/open");
    EXPECT_EQ(session->Paths.SaveDirectory, "/levels/save");
    // The data paths are derived from the texture path, so they point into the installation's data
    // directory.
    EXPECT_EQ(session->Data.PalettePath, installation.data("pals.dat").string());
    EXPECT_EQ(session->Data.StringPackPath, installation.data("strings.pak").string());
    EXPECT_EQ(session->Level->newLevelTemplate[0], 1);
    EXPECT_EQ(session->Level->newLevelTemplate[300], 45);
    EXPECT_EQ(session->Colours.Bytes[5], 20);
    EXPECT_EQ(session->Textures.TextureCount, 3);
    EXPECT_EQ(session->Textures.pixel(2, 63, 63), 2);
    EXPECT_EQ(session->Doors.DoorCount, 2);
    EXPECT_EQ(session->Doors.pixel(1, 0, 0), 101);
    EXPECT_EQ(session->Level->levelNumber, -1);
    EXPECT_EQ(session->View.MapOrigin.x, 200);
    EXPECT_EQ(session->View.MapOrigin.y, 6);
}

struct MissingCase {
    std::string name;
    std::vector<std::string> removed;
    // Built from the installation because each case's expected paths depend on where its files
    // were placed.
    std::function<std::vector<std::string>(const Installation&)> messages;
    // Checks that the steps after the failed one still ran (or that the failure left its part
    // as it should).
    std::function<void(const dm::EditorSession&, const Installation&)> check;
};

TEST(StartSession, EachFailedStepIsReportedInOrderAndTheOthersStillRun) {
    const std::vector<MissingCase> cases = {
        {"name lists: each missing one reported, the others read",
         {"objects.lst", "npcnames.lst"},
         [](const Installation& i) {
             // Each missing list gets its own message with path and reason, in list order, and the
             // lists that are present are still read.
             return std::vector<std::string>{"Cannot read \"" + i.program("objects.lst").string() +
                                                 "\": No such file or directory",
                                             "Cannot read \"" + i.program("npcnames.lst").string() +
                                                 "\": No such file or directory"};
         },
         [](const dm::EditorSession& s, const Installation& i) {
             EXPECT_EQ(s.Names.ObjectNames[1], "");
             EXPECT_EQ(s.Names.SpellNames[1], "Spell 1");
             EXPECT_EQ(s.Names.NpcNames[1], "");
             EXPECT_EQ(s.Names.OwnerNames[1], "Owner 1");
             EXPECT_EQ(s.Paths.TexturePath, i.data("T64.TR").string()); // configuration kept
             EXPECT_EQ(s.Textures.TextureCount, 3);
         }},
        {"configuration",
         {"delvemark.cfg"},
         [](const Installation& i) {
             // A missing configuration leaves the texture path empty, which adds the No T64.TR
             // message.
             return std::vector<std::string>{"Cannot read \"" +
                                                 i.program("delvemark.cfg").string() +
                                                 "\": No such file or directory",
                                             "No T64.TR file selected!"};
         },
         [](const dm::EditorSession& s, const Installation&) {
             EXPECT_EQ(s.Level->newLevelTemplate[0], 1); // the template is still read
             // With no texture path, no data paths are derived, so the string pack path stays
             // empty.
             EXPECT_TRUE(s.Data.StringPackPath.empty());
             EXPECT_EQ(s.Textures.TextureCount, 0);
         }},
        {"lists and configuration",
         {"objects.lst", "delvemark.cfg"},
         [](const Installation& i) {
             return std::vector<std::string>{"Cannot read \"" + i.program("objects.lst").string() +
                                                 "\": No such file or directory",
                                             "Cannot read \"" +
                                                 i.program("delvemark.cfg").string() +
                                                 "\": No such file or directory",
                                             "No T64.TR file selected!"};
         },
         [](const dm::EditorSession& s, const Installation&) {
             EXPECT_EQ(s.Names.ObjectNames[0], "");
             EXPECT_EQ(s.Level->newLevelTemplate[0], 1);
         }},
        {"template",
         {"lvstuff.dat"},
         [](const Installation&) { return std::vector<std::string>{}; },
         [](const dm::EditorSession& s, const Installation&) {
             // Without lvstuff.dat the template stays all zeros, and no message is shown.
             for (const std::uint8_t byte : s.Level->newLevelTemplate)
                 ASSERT_EQ(byte, 0);
             EXPECT_EQ(s.Doors.DoorCount, 2);
         }},
        {"palette",
         {"pals.dat"},
         [](const Installation&) { return std::vector<std::string>{}; },
         [](const dm::EditorSession& s, const Installation&) {
             // Without pals.dat the palette stays at zero, and the textures still load.
             EXPECT_EQ(s.Colours.Bytes[5], 0); // all black
             EXPECT_EQ(s.Textures.TextureCount, 3);
         }},
        {"textures",
         {"T64.TR"},
         [](const Installation& i) {
             // The missing texture file is reported by the texture loader's size check, as in the
             // texture loader's own tests.
             return std::vector<std::string>{"Wrong Texture size in: " + i.data("T64.TR").string()};
         },
         [](const dm::EditorSession& s, const Installation&) {
             EXPECT_EQ(s.Textures.TextureCount, 0);
             EXPECT_EQ(s.Doors.DoorCount, 2);
         }},
        {"doors",
         {"doors.gr"},
         [](const Installation& i) {
             // A missing doors file reports a wrong format and leaves no doors, while the textures
             // still load.
             return std::vector<std::string>{"Wrong File Format: " + i.data("doors.gr").string()};
         },
         [](const dm::EditorSession& s, const Installation&) {
             EXPECT_EQ(s.Doors.DoorCount, 0);
             EXPECT_EQ(s.Textures.TextureCount, 3);
         }},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new installation is built for each case, so files removed in one case are back for the
        // next.
        const Installation installation = dm::test::makeInstallation("session_missing");
        // Each file is removed from both the program directory and the data directory, whichever
        // one holds it.
        for (const std::string& file : c.removed) {
            std::filesystem::remove(installation.program(file));
            std::filesystem::remove(installation.data(file));
        }
        dm::ScriptedPrompts prompts;
        const auto session = startIn(installation, prompts);
        EXPECT_EQ(prompts.messages(), c.messages(installation));
        c.check(*session, installation);
    }
}

TEST(StartSession, EmptyTexturePathLoadsNoGraphics) {
    const Installation installation = dm::test::makeInstallation("session_no_texture");
    // The first line is empty, so the texture path is empty while both directories are set.
    dm::test::writeText(installation.program("delvemark.cfg"), "\r\n/open\r\n/save\r\n");
    dm::ScriptedPrompts prompts;
    const auto session = startIn(installation, prompts);
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"No T64.TR file selected!"});
    EXPECT_EQ(session->Paths.OpenDirectory, "/open");
    // With no texture path, neither the textures nor the data paths are set up.
    EXPECT_EQ(session->Textures.TextureCount, 0);
    EXPECT_TRUE(session->Data.StringPackPath.empty());
}

// An installed copy: the companions in one directory, the settings in another, the program in a
// third that holds nothing of the editor's files.
TEST(StartSession, AnInstalledCopyReadsCompanionsAndSettingsFromTheirOwnDirectories) {
    const Installation installation = dm::test::makeInstallation("session_installed");
    const std::filesystem::path root = installation.programDirectory;
    std::filesystem::create_directories(root / "share");
    std::filesystem::create_directories(root / "config");
    std::filesystem::rename(root / "lvstuff.dat", root / "share" / "lvstuff.dat");
    for (const char* file :
         {"delvemark.cfg", "objects.lst", "spells.lst", "npcnames.lst", "owners.lst"})
        std::filesystem::rename(root / file, root / "config" / file);
    auto session = std::make_unique<dm::EditorSession>();
    // /nowhere/ does not exist, so every file must come from the share directory or the config
    // directory.
    session->Directories = {"/nowhere/", (root / "share/").string(), (root / "config/").string()};
    dm::ScriptedPrompts prompts;
    dm::startSession(*session, prompts);

    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(session->Names.OwnerNames[27], "Owner 27");
    EXPECT_EQ(session->Paths.OpenDirectory, "/levels/open");
    EXPECT_EQ(session->Level->newLevelTemplate[0], 1);
    session->Paths.TexturePath = "/g/T64.TR";
    // saveConfiguration writes to the settings directory in CR LF lines, including the texture
    // path set just before.
    ASSERT_TRUE(dm::saveConfiguration(*session).ok());
    EXPECT_EQ(dm::test::readText(root / "config" / "delvemark.cfg"),
              "/g/T64.TR\r\n/levels/open\r\n/levels/save\r\n");
}

TEST(ConfigurationAtExit, KeepsTheReadDirectoriesUntilFilesAreChosen) {
    dm::EditorSession session;
    session.Paths = {"/g/T64.TR", "/levels/open", "/levels/save"};
    // Nothing has been chosen yet, so the directories come back as they were read.
    const dm::Configuration unchanged = dm::configurationAtExit(session);
    EXPECT_EQ(unchanged.TexturePath, "/g/T64.TR");
    EXPECT_EQ(unchanged.OpenDirectory, "/levels/open");
    EXPECT_EQ(unchanged.SaveDirectory, "/levels/save");

    // Once an archive has been opened and a save-as path set, each directory comes from its file
    // by directoryOfChosenFile's rules; /copy.ARK leaves the root.
    session.LastOpenedArchive = "/home/u/mods/lev.ark";
    session.Level->saveAsPath = "/copy.ARK";
    const dm::Configuration chosen = dm::configurationAtExit(session);
    EXPECT_EQ(chosen.OpenDirectory, "/home/u/mods");
    EXPECT_EQ(chosen.SaveDirectory, "/");
    // The open dialog starts in the directory of the last opened archive.
    EXPECT_EQ(dm::openDialogDirectory(session), "/home/u/mods");
}

} // namespace
