#pragma once
// A shown main window with the Flags, Mobile Extra Info and Object Special dialogs over it, the
// user's messages scripted, and numbered names: spell i is "Spell i", creature name i is
// "Creature i" except the empty entry 21 (creature list line 5).

#include "common/scripted_prompts.h"
#include "dialogs/enchantment_dialog.h"
#include "dialogs/flags_dialog.h"
#include "dialogs/mobile_info_dialog.h"
#include "named_controls.h"
#include "qt_test_application.h"
#include "record_door.h"

#include <QApplication>
#include <QWidget>

#include <string>

namespace dm::test {

inline NameLists numberedNames() {
    NameLists names;
    for (std::size_t i = 0; i < NameLists::NameCount; ++i) {
        names.SpellNames[i] = "Spell " + std::to_string(i);
        names.NpcNames[i] = "Creature " + std::to_string(i);
    }
    names.NpcNames[21].clear();
    return names;
}

struct PropertyDialogHost {
    QApplication& application = qtApplication();
    ScriptedPrompts prompts;
    NameLists names = numberedNames();
    RecordDoor records;
    QWidget mainWindow;
    TForm3* flags = new TForm3(records.door(), prompts, mainWindow);
    TForm4* mobileInfo = new TForm4(records.door(), names, prompts, mainWindow);
    TForm5* objectSpecial = new TForm5(records.door(), names, prompts, mainWindow);

    PropertyDialogHost() {
        mainWindow.resize(300, 200);
        mainWindow.show();
    }
};

} // namespace dm::test
