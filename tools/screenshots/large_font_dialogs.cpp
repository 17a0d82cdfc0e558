/*
 * Takes the large-font pictures by driving the main window's own handlers, then handing each shown
 * widget to the SaveShot callback. Level Info and Settings are first saved at the default size.
 * Then the application font is doubled and the side panel is switched to Objects mode. The window,
 * Choose Level, Level Info, Settings and Select Texture are then saved in that order. The steps
 * are chained with && and ||, so the first failed save or missing control stops the rest and makes
 * the function return false.
 */
#include "large_font_dialogs.h"
#include "find_child.h"

#include "app/choose_level_dialog.h"
#include "level/choose_level_list.h"
#include "viewforms/select_texture_dialog.h"
#include "viewforms/side_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QPushButton>
#include <QTimer>

#include <iostream>

namespace dm::screenshots {
namespace {

// A control the dialogs name; a missing one ends the pictures with a message.
template <class Control> Control* control(QWidget& window, const char* name) {
    // findChild searches the window's children recursively by object name, so a renamed control
    // shows up here as a null result and the message below.
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
        std::cerr << "No control " << name << " in " << window.objectName().toStdString() << '\n';
    return found;
}

// Modal: the picture is taken once it is up, with the first line selected.
bool saveChooseLevel(TForm1& window, const SaveShot& save) {
    TForm2 dialog(&window);
    bool saved = false;
    // Queued before chooseLevel because that call runs the dialog modally and returns only once
    // the dialog closes. The zero-delay timer fires inside that run, and close() is what lets
    // chooseLevel return with saved already set.
    QTimer::singleShot(0, &dialog, [&] {
        saved = save(dialog, QStringLiteral("choose_level_large_font.png"));
        dialog.close();
    });
    dialog.chooseLevel(chooseLevelLines(window.session().Level->directory), 0);
    return saved;
}

// A dialog the window shows without waiting for it (Level Info, Settings), by its object name.
bool saveShownDialog(TForm1& window, void (TForm1::*open)(), const char* name,
                     const QString& fileName, const SaveShot& save) {
    (window.*open)();
    auto* dialog = control<QDialog>(window, name);
    // When the dialog is missing, save is never called and false is returned.
    const bool saved = dialog != nullptr && save(*dialog, fileName);
    if (dialog != nullptr)
        dialog->close();
    return saved;
}

// The second texture slot picked in the strip, "Change", and the list's second picture chosen.
bool saveSelectTexture(TForm1& window, const SaveShot& save) {
    SidePanel& panel = window.sidePanel();
    dm::test::child<QComboBox>(panel.column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(EditingMode::Textures));
    panel.FormMouseDown(100, 140 + 64 + 10);
    dm::test::child<QPushButton>(panel.column(), "Button12").click();
    TForm10& dialog = panel.Form10();
    const QWidget* list = control<QWidget>(dialog, "PickerImage");
    if (list == nullptr)
        return false;
    dialog.FormMouseDown(list->x() + 30, list->y() + 64 + 30);
    const bool saved = save(dialog, QStringLiteral("select_texture_large_font.png"));
    dialog.Button2Click();
    return saved;
}

} // namespace

bool saveLargeFontDialogs(TForm1& window, const SaveShot& save) {
    if (!saveShownDialog(window, &TForm1::Info1Click, "Form8", QStringLiteral("level_info.png"),
                         save) ||
        !saveShownDialog(window, &TForm1::Settings1Click, "Form6", QStringLiteral("settings.png"),
                         save))
        return false;
    QFont font = QApplication::font();
    // Doubles the current size in place. setFont changes the default for every widget, and nothing
    // here restores it, so every later picture uses the large font.
    font.setPointSizeF(font.pointSizeF() * 2);
    QApplication::setFont(font);
    dm::test::child<QComboBox>(window.sidePanel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(EditingMode::Objects));
    return save(window, QStringLiteral("objects_large_font.png")) &&
           saveChooseLevel(window, save) &&
           saveShownDialog(window, &TForm1::Info1Click, "Form8",
                           QStringLiteral("level_info_large_font.png"), save) &&
           saveShownDialog(window, &TForm1::Settings1Click, "Form6",
                           QStringLiteral("settings_large_font.png"), save) &&
           saveSelectTexture(window, save);
}

} // namespace dm::screenshots
