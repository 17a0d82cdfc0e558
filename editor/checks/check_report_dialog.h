#pragma once
// "Errors in Object List": the findings of the last check, one row each, in a list with the
// columns X, Y, Object, Link From and Error. Not modal; OK and the close box hide it. A double
// click on a row, or Enter on the selected one, asks to go to the row's object on its tile.

#include "report_rows.h"

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

namespace dm {

class TForm12b : public QDialog {
  public:
    TForm12b(const ErrorTexts& texts, const NameLists& names, GoToObject goToObject,
             QWidget* parent);

    // Takes the findings of a check on `level` and shows the report.
    void showErrors(const std::vector<ObjectError>& errors, const LevelBlock& level);

    void Button1Click(); // OK

  protected:
    void showEvent(QShowEvent* event) override;                 // FormShow: fills the list
    bool eventFilter(QObject* watched, QEvent* event) override; // Enter in the list

  private:
    void goToRow(QTreeWidgetItem* item);
    void fitColumns();

    const ErrorTexts& texts_;
    const NameLists& names_;
    GoToObject goToObject_;
    QTreeWidget* listView1_;
    std::vector<ObjectError> errors_; // behind rows_, one each
    std::vector<ReportRow> rows_;
};

} // namespace dm
