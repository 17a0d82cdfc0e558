#pragma once
// Everything the editor holds for its whole run, and the start-up and exit steps that fill it from
// the editor's own files (editor_locations.h) and the game's data directory.

#include "common/editor_directories.h"
#include "configuration.h"
#include "data_paths.h"
#include "level/current_level.h"
#include "resources/door_images.h"
#include "resources/name_lists.h"
#include "resources/palette.h"
#include "resources/texture_images.h"
#include "uicore/rgb_surface.h"
#include "view/map_view.h"

#include <memory>
#include <string>

namespace dm {

inline constexpr const char* MapPictureFileName = "wall1f3.bmp";
inline constexpr const char* StripPictureFileName = "wall1h4.bmp";

// The map shows 32 x 32 tiles of 12 pixels; the picture strip is 64 pixels wide and 256 high.
inline constexpr int MapImageSide = 384;
inline constexpr int StripImageWidth = 64;
inline constexpr int StripImageHeight = 256;

struct EditorSession {
    EditorDirectories Directories; // the program, its companions, its settings
    Configuration Paths;           // the texture path and the two dialogs' start directories
    DataPaths Data;                // empty while no texture path is set
    NameLists Names;
    Palette Colours;
    TextureImages Textures;
    DoorImages Doors;
    std::unique_ptr<CurrentLevel> Level = std::make_unique<CurrentLevel>();
    MapView View;
    // Empty until the main window puts the start pictures in.
    RgbSurface MapImage;
    RgbSurface StripImage;
    std::string LastOpenedArchive; // the file last confirmed in the archive open dialog
};

// The start-up steps after the start pictures, in their order: an installed copy's settings
// directory, the name lists, delvemark.cfg, the new-level template, then the game's graphics. A
// step that fails is reported and the ones after it still run, so nothing the user configured is
// lost.
void startSession(EditorSession& session, Prompts& prompts);

// Takes the session's texture path: without one it says "No T64.TR file selected!" and clears the
// data paths; with one it derives them and loads the palette, the textures and the door bitmaps.
void loadGameGraphics(EditorSession& session, Prompts& prompts);

// Where the archive open dialog and the Save As dialog start: the directory of the file last chosen
// in them, or the directory read from delvemark.cfg while none was chosen during the run.
std::string openDialogDirectory(const EditorSession& session);
std::string saveDialogDirectory(const EditorSession& session);

// The configuration to keep: the texture path and the two dialogs' directories.
Configuration configurationAtExit(const EditorSession& session);

// Writes configurationAtExit into delvemark.cfg in the settings directory.
Status saveConfiguration(const EditorSession& session);

} // namespace dm
