#pragma once
// The Misc. Objects dialog: edits skulls, bones, keys, locks, spells, books, scrolls,
// gravestones, writings and special texture-map objects, and turns an object of another kind into
// one of them. The kind list keeps its line between openings on objects that no kind recognises.

#include "kind_rows_dialog.h"
#include "misc_kinds.h"

namespace dm {

class TForm12 : public KindRowsDialog {
  public:
    TForm12(LevelEditDoor& door, const NameLists& names, Prompts& prompts, QWidget& mainWindow)
        : KindRowsDialog(QStringLiteral("Misc. Objects with Special Values"), miscKinds(), door,
                         EditKind::MiscObject, names, prompts, mainWindow) {}
};

} // namespace dm
