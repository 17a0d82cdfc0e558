/*
 * Runs the editor's start-up and exit steps on one EditorSession. At start it prepares the
 * settings directory and loads the name lists, the configuration, the new-level template and the
 * game graphics, reporting problems through prompts. At exit it computes the dialog directories
 * that are written back to delvemark.cfg.
 */
#include "editor_session.h"

#include "editor_locations.h"
#include "level/new_level_template.h"

namespace dm {
namespace {

std::string directoryOr(const std::string& chosenFile, const std::string& startDirectory) {
    // Once a file has been chosen its directory wins over the configured one, e.g. "/levels/A.ARK"
    // gives "/levels".
    return chosenFile.empty() ? startDirectory : directoryOfChosenFile(chosenFile);
}

} // namespace

void startSession(EditorSession& session, Prompts& prompts) {
    const EditorDirectories& directories = session.Directories;
    if (Status prepared = prepareSettingsDirectory(directories); !prepared.ok())
        prompts.showMessage(prepared.message());
    for (const std::string& problem : loadNameLists(directories.settings, session.Names))
        prompts.showMessage(problem);
    // On failure Paths keeps its earlier values, so the graphics step below uses whatever texture
    // path it already held.
    if (Status read =
            readConfiguration(directories.settings + ConfigurationFileName, session.Paths);
        !read.ok())
        prompts.showMessage(read.message());
    // Read from the companions directory, which in an installed copy differs from the settings
    // directory.
    session.Level->newLevelTemplate =
        readNewLevelTemplate(directories.companions + kNewLevelTemplateFileName);
    loadGameGraphics(session, prompts);
}

void loadGameGraphics(EditorSession& session, Prompts& prompts) {
    if (session.Paths.TexturePath.empty()) {
        // Clearing the data paths keeps them from naming the files of an earlier texture path.
        session.Data = {};
        prompts.showMessage("No T64.TR file selected!");
        return;
    }
    session.Data = deriveDataPaths(session.Paths.TexturePath);
    // The palette loader gives no message; the texture loader reports its problems through
    // prompts.
    loadPalette(session.Data.PalettePath, session.Colours);
    loadTextures(session.Paths.TexturePath, session.Textures, prompts);
    loadDoorBitmaps(session.Data.DoorsPath, session.Doors, prompts);
}

std::string openDialogDirectory(const EditorSession& session) {
    return directoryOr(session.LastOpenedArchive, session.Paths.OpenDirectory);
}

std::string saveDialogDirectory(const EditorSession& session) {
    return directoryOr(session.Level->saveAsPath, session.Paths.SaveDirectory);
}

Configuration configurationAtExit(const EditorSession& session) {
    // The texture path is kept as configured, while the two directories follow the files chosen
    // during the run.
    return {session.Paths.TexturePath, openDialogDirectory(session), saveDialogDirectory(session)};
}

Status saveConfiguration(const EditorSession& session) {
    return writeConfiguration(session.Directories.settings + ConfigurationFileName,
                              configurationAtExit(session));
}

} // namespace dm
