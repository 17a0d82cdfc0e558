#pragma once
// The dialogs at twice the application's point size, for the pictures that show they make room
// for a large font: Choose Level on the open archive, Level Info, Settings and Select Texture with
// a picture chosen; Level Info and Settings at the default size first.

#include "app/main_window.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace dm::screenshots {

// Stores a picture of a shown window under a file name; false when it cannot.
using SaveShot = std::function<bool(QWidget& window, const QString& fileName)>;

// Saves level_info.png and settings.png, then doubles the application font for good and saves
// `window`, which has a level open, in the Objects mode (objects_large_font.png) and four of its
// dialogs: choose_level_large_font.png, level_info_large_font.png, settings_large_font.png and
// select_texture_large_font.png.
bool saveLargeFontDialogs(TForm1& window, const SaveShot& save);

} // namespace dm::screenshots
