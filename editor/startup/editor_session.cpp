#include "editor_session.h"

#include "level/new_level_template.h"

namespace dm {
namespace {

std::string directoryOr(const std::string& chosenFile, const std::string& startDirectory) {
    return chosenFile.empty() ? startDirectory : directoryOfChosenFile(chosenFile);
}

} // namespace

void startSession(EditorSession& session, Prompts& prompts) {
    const std::string& directory = session.ProgramDirectory;
    for (const std::string& problem : loadNameLists(directory, session.Names))
        prompts.showMessage(problem);
    if (Status read = readConfiguration(directory + ConfigurationFileName, session.Paths);
        !read.ok())
        prompts.showMessage(read.message());
    session.Level->newLevelTemplate = readNewLevelTemplate(directory + kNewLevelTemplateFileName);
    loadGameGraphics(session, prompts);
}

void loadGameGraphics(EditorSession& session, Prompts& prompts) {
    if (session.Paths.TexturePath.empty()) {
        session.Data = {};
        prompts.showMessage("No T64.TR file selected!");
        return;
    }
    session.Data = deriveDataPaths(session.Paths.TexturePath);
    loadPalette(session.Data.PalettePath, session.Colours);
    loadTextures(session.Paths.TexturePath, *session.Textures, prompts);
    loadDoorBitmaps(session.Data.DoorsPath, session.Doors, prompts);
}

std::string openDialogDirectory(const EditorSession& session) {
    return directoryOr(session.LastOpenedArchive, session.Paths.OpenDirectory);
}

std::string saveDialogDirectory(const EditorSession& session) {
    return directoryOr(session.Level->saveAsPath, session.Paths.SaveDirectory);
}

Configuration configurationAtExit(const EditorSession& session) {
    return {session.Paths.TexturePath, openDialogDirectory(session), saveDialogDirectory(session)};
}

Status saveConfiguration(const EditorSession& session) {
    return writeConfiguration(session.ProgramDirectory + ConfigurationFileName,
                              configurationAtExit(session));
}

} // namespace dm
