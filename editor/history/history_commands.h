#pragma once
// The main window's side of the edit history: "Undo" and "Redo" in the Edit menu, the title with
// the modified mark, and the unsaved-changes question before the level is dropped. The window
// calls levelEdited after every handler that may have changed the level.

#include "common/prompts.h"
#include "edit_history.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace dm {

class HistoryCommands : public QObject {
  public:
    // `window` carries the title; `levelReplaced` redraws what shows the level after an undo or
    // redo put other bytes in place.
    HistoryCommands(CurrentLevel& level, Prompts& prompts, QWidget& window,
                    std::function<void()> levelReplaced);

    // "Undo" (Ctrl+Z) and "Redo" (Ctrl+Shift+Z, Ctrl+Y) at the end of `menu`.
    void addTo(QMenu& menu);

    // After a handler that may have edited the level; no byte changed, no step.
    void levelEdited(const std::optional<MergeKey>& key = std::nullopt);
    // After a workflow ran: a new history when it opened a level; the title follows.
    void workflowDone(bool levelOpened);
    // After Save or Save As wrote the level.
    void levelSaved();
    // Before the level in memory is dropped: true when the caller may go on.
    bool mayDropLevel();

    void Undo1Click();
    void Redo1Click();

    QAction& Undo1() { return *undo1_; }
    QAction& Redo1() { return *redo1_; }

  private:
    void showState();

    CurrentLevel& level_;
    Prompts& prompts_;
    QWidget& window_;
    std::function<void()> levelReplaced_;
    EditHistory history_;
    QAction* undo1_;
    QAction* redo1_;
};

} // namespace dm
