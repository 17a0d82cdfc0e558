#pragma once
// The Level menu's "Check Object List" and "Find Object" for the main window: their menu items,
// the progress panel, the report and the Find Object dialog, and the two handlers the window's own
// handlers forward to. The window learns through onGoToObject when the user asks to see an object
// the report or Find Object names on a tile.

#include "check_report_dialog.h"
#include "common/prompts.h"
#include "error_texts.h"
#include "find_object.h"
#include "object_on_tile.h"
#include "ui/on_demand.h"

class QAction;
class QMenu;

namespace dm {

class CheckProgressPanel;
class TFindObject;

struct LevelChecksContext {
    const CurrentLevel& level;
    const NameLists& names;
    Prompts& prompts;
    QWidget& mainWindow;
    QWidget& clientArea;                // where the progress panel shows
    ObjectNumberAsker* asker = nullptr; // null: the Find Object dialog
};

class LevelChecks {
  public:
    // Fills the error texts and creates the panel, hidden; the report and the dialog are made on
    // their first use.
    explicit LevelChecks(const LevelChecksContext& context);
    LevelChecks(const LevelChecks&) = delete;
    LevelChecks& operator=(const LevelChecks&) = delete;

    // Adds "Check Object List" (disabled until a level is opened) and "Find Object" to `menu`.
    void addMenuItems(QMenu& menu);
    void enableCheckObjectList();

    // Called with the tile and the object of a report row double-clicked (or chosen with Enter),
    // and after Find Object's messages when they named a tile. Replaces the handler set before.
    void onGoToObject(GoToObject handler);

    void CheckObjectList1Click();
    void FindObject1Click();

  private:
    void goToObject(Point tile, ObjectIndex object) const;

    LevelChecksContext context_;
    GoToObject goToObject_;
    ErrorTexts errorTexts_;
    CheckProgressPanel* panel1_;
    OnDemand<TForm12b> form12b_;
    OnDemand<TFindObject> findObject_;
    QAction* checkObjectList1_ = nullptr;
};

} // namespace dm
