#pragma once
// The Triggers/Traps and Misc. Objects dialogs over the demo showcase level, with the demo's
// object names, a shown main window for them to disable, and scripted prompts.

#include "common/scripted_prompts.h"
#include "dialogs/misc_dialog.h"
#include "dialogs/trap_dialog.h"
#include "level/current_level.h"
#include "qt_test_application.h"

#include <QWidget>

#include <memory>
#include <string_view>

namespace dm::test {

struct TrapMiscDialogHost {
    TrapMiscDialogHost();

    // The first object with the item id named `name` in the chain of tile (x, y).
    ObjectIndex objectOn(int x, int y, std::string_view name) const;
    std::uint32_t id(std::string_view name) const;

    QApplication& application = qtApplication();
    ScriptedPrompts prompts;
    NameLists names;
    std::unique_ptr<LevelBlock> level;
    QWidget mainWindow;
    TForm9* form9;
    TForm12* form12;
};

// Whether any two visible controls of the dialog overlap; names them when they do.
std::string overlappingControls(const QWidget& dialog);

} // namespace dm::test
