#pragma once
// The main window's side of the edit history: "Undo" and "Redo" in the Edit menu, named after the
// step they take back or do again ("Undo Paint Terrain"), the title with the modified mark, and
// the unsaved-changes question before the level is dropped. Every edit comes through its door().

#include "common/prompts.h"
#include "edit_history.h"
#include "level_edit_door.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace dm {

class HistoryCommands : public QObject {
  public:
    // `window` carries the title; `levelReplaced` redraws what shows the level after an undo or
    // redo put other bytes in place, `levelEdited` what an edit asks to be drawn again.
    HistoryCommands(CurrentLevel& level, Prompts& prompts, QWidget& window,
                    std::function<void()> levelReplaced, LevelEditDoor::Listener levelEdited);

    // "Undo" (Ctrl+Z) and "Redo" (Ctrl+Shift+Z, Ctrl+Y) at the end of `menu`.
    void addTo(QMenu& menu);

    // The one way to edit the level: each edit becomes an undo step named after its kind.
    LevelEditDoor& door() { return door_; }
    // After a workflow ran: a new history when it opened a level; the title follows.
    void workflowDone(bool levelOpened);
    // After Save or Save As wrote the level.
    void levelSaved();
    // Before the level in memory is dropped: true when the caller may go on.
    bool mayDropLevel();

    void Undo1Click();
    void Redo1Click();

  private:
    void showState();

    CurrentLevel& level_;
    Prompts& prompts_;
    QWidget& window_;
    std::function<void()> levelReplaced_;
    EditHistory history_;
    LevelEditDoor door_;
    QAction* undo1_;
    QAction* redo1_;
};

} // namespace dm
