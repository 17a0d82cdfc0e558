#pragma once
// The Triggers/Traps dialog: turns a static object into one of the 64 trap and trigger kinds and
// edits the kind's own values. The kind list shows no line for an object of no kind.

#include "kind_rows_dialog.h"
#include "trap_kinds.h"

namespace dm {

class TForm9 : public KindRowsDialog {
  public:
    TForm9(LevelEditDoor& door, const NameLists& names, Prompts& prompts, QWidget& mainWindow)
        : KindRowsDialog(QStringLiteral("Triggers/Traps"), trapKinds(), door,
                         EditKind::TriggersTraps, names, prompts, mainWindow) {}
};

} // namespace dm
