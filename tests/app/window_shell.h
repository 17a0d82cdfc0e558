#pragma once
// The main window on a generated installation, with the user, the program starts and the Choose
// Level dialog scripted. With `realChooser` the window shows its own Choose Level dialog.

#include "common/scripted_prompts.h"
#include "fixtures/level/scripted_level_chooser.h"
#include "installation_fixture.h"
#include "qt_test_application.h"
#include "recording_launcher.h"
#include "app/main_window.h"

#include <QAction>
#include <QImage>
#include <QMenu>

#include <memory>
#include <stdexcept>
#include <string>

namespace dm::test {

inline constexpr QRgb MapPictureColour = qRgb(90, 60, 30);

// An installation with the two start pictures, each one plain colour.
inline Installation installationWithPictures(const std::string& name) {
    Installation installation = makeInstallation(name);
    QImage map(400, 400, QImage::Format_RGB888);
    map.fill(MapPictureColour);
    map.save(QString::fromStdString(installation.program("wall1f3.bmp").string()), "BMP");
    QImage strip(64, 256, QImage::Format_RGB888);
    strip.fill(qRgb(10, 20, 30));
    strip.save(QString::fromStdString(installation.program("wall1h4.bmp").string()), "BMP");
    return installation;
}

struct Shell {
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    fixtures::ScriptedLevelChooser chooser;
    std::unique_ptr<TForm1> window;

    explicit Shell(const Installation& installation, bool realChooser = false) {
        qtApplication();
        window = std::make_unique<TForm1>(
            installation.programPath(),
            ShellServices{&prompts, &launcher, realChooser ? nullptr : &chooser});
    }

    // Opens level `level` of `archive` through Load File, as the user does.
    void openLevel(const std::string& archive, int level) {
        prompts.answer(archive);
        chooser.answer(fixtures::ScriptedLevelChooser::chosen(level));
        window->Load1Click();
    }
};

// The centre of tile (x, y) on the map at the window's design size, scrolled to the start: the map
// lies at (200, 6), 12 pixels a tile, north at the top.
inline QPoint tileCentre(int x, int y) {
    return {200 + 12 * x + 6, 6 + 12 * (63 - y) + 6};
}

// The Edit menu's command with this caption.
inline QAction& editCommand(TForm1& window, const QString& caption) {
    for (QAction* action : window.EditMenu().actions())
        if (action->text() == caption)
            return *action;
    throw std::logic_error("no Edit menu command " + caption.toStdString());
}

} // namespace dm::test
