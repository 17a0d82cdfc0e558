/*
 * Ties the Level menu's two items to the check and the search. The report and the Find Object
 * dialog come from OnDemand factories, so each exists only after its first use. Both hand objects
 * to goToObject, which forwards them to the handler onGoToObject last set, or drops them when none
 * is set.
 */
#include "level_checks.h"

#include "find_object_dialog.h"
#include "object_check.h"
#include "progress_panel.h"

#include <QMenu>

namespace dm {

LevelChecks::LevelChecks(const LevelChecksContext& context)
    : context_(context), form12b_([this] {
          return new TForm12b(
              errorTexts_, context_.names,
              [this](Point tile, ObjectIndex object) { goToObject(tile, object); },
              &context_.mainWindow);
      }),
      findObject_([this] { return new TFindObject(context_.prompts, &context_.mainWindow); }) {
    // The report keeps a reference to errorTexts_, which is filled here before any report can
    // exist.
    fillErrorTexts(errorTexts_);
    panel1_ = new CheckProgressPanel(context.clientArea);
}

void LevelChecks::addMenuItems(QMenu& menu) {
    checkObjectList1_ = menu.addAction(QStringLiteral("Check Object List"), &menu,
                                       [this] { CheckObjectList1Click(); });
    // enableCheckObjectList uses this action, so it must be called after addMenuItems.
    checkObjectList1_->setEnabled(false);
    menu.addAction(QStringLiteral("Find Object"), &menu, [this] { FindObject1Click(); });
}

void LevelChecks::enableCheckObjectList() {
    checkObjectList1_->setEnabled(true);
}

void LevelChecks::onGoToObject(GoToObject handler) {
    goToObject_ = std::move(handler);
}

void LevelChecks::goToObject(Point tile, ObjectIndex object) const {
    if (goToObject_)
        goToObject_(tile, object);
}

void LevelChecks::CheckObjectList1Click() {
    // The main window takes no input while the check runs, and the panel follows the percent the
    // check reports.
    context_.mainWindow.setEnabled(false);
    panel1_->start();
    const std::vector<ObjectError> errors = checkObjectList(
        context_.level.levelBlock, [this](int percent) { panel1_->setPosition(percent); });
    panel1_->hide();
    context_.mainWindow.setEnabled(true);
    if (errors.empty())
        context_.prompts.showMessage(kNoErrorsFoundMessage);
    else
        form12b_->showErrors(errors, context_.level.levelBlock);
}

void LevelChecks::FindObject1Click() {
    const std::optional<ObjectOnTile> found = findObject(
        context_.level, context_.prompts, context_.asker ? *context_.asker : *findObject_);
    if (found)
        goToObject(found->tile, found->object);
}

} // namespace dm
