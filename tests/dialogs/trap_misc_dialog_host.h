#pragma once
// The Triggers/Traps and Misc. Objects dialogs over the demo showcase level, with the demo's
// object names, a shown main window for them to disable, and scripted prompts.

#include "common/scripted_prompts.h"
#include "dialogs/misc_dialog.h"
#include "dialogs/trap_dialog.h"
#include "level/current_level.h"
#include "named_controls.h"
#include "qt_test_application.h"
#include "record_door.h"

#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    RecordDoor records;
    QWidget mainWindow;
    TForm9* form9;
    TForm12* form12;
};

// The rows a kind-rows dialog shows, top to bottom, each written as its kind table has it: the
// label's caption, the input and the check box or radio button with theirs, as in
// "Lock ID (0-63):" → Edit1, CheckBox1 "Locked".
std::vector<std::string> shownRows(const QWidget& dialog);

// The lines of the lists the dialog shows, row by row.
std::vector<std::vector<std::string>> shownLists(const QWidget& dialog);

// The kinds a cell of a kind table names, as in "9, 10, 15, 19–22".
std::vector<int> kindsIn(std::string_view cell);

} // namespace dm::test
