#pragma once
// The File menu's "Export Level as JSON..." and "Import Level from JSON...", enabled while a level
// is open. An import puts another level in memory through the edit door, as one undo step; then
// `levelReplaced` runs, and the main window shows the new level.

#include "common/prompts.h"
#include "history/level_edit_door.h"
#include "resources/name_lists.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;

namespace dm {

class LevelTextCommands : public QObject {
  public:
    // Adds the two items at the end of `fileMenu`, which owns this object.
    LevelTextCommands(QMenu& fileMenu, LevelEditDoor& door, const NameLists& names,
                      Prompts& prompts, std::function<void()> levelReplaced);

    void ExportLevel1Click();
    void ImportLevel1Click();

    QAction& ExportLevel1() { return *exportLevel1_; }
    QAction& ImportLevel1() { return *importLevel1_; }

  private:
    LevelEditDoor& door_;
    const NameLists& names_;
    Prompts& prompts_;
    std::function<void()> levelReplaced_;
    QAction* exportLevel1_;
    QAction* importLevel1_;
};

} // namespace dm
