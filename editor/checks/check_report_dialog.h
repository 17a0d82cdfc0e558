#pragma once
// "Errors in Object List": the findings of the last check, one row each, in a list with the
// columns X, Y, Object, Link From and Error. Not modal; OK and the close box hide it.

#include "report_rows.h"

#include <QDialog>

class QTreeWidget;

namespace dm {

class TForm12b : public QDialog {
  public:
    TForm12b(const ErrorTexts& texts, const NameLists& names, QWidget* parent);

    // Takes the findings of a check on `level` and shows the report.
    void showErrors(const std::vector<ObjectError>& errors, const LevelBlock& level);

    void Button1Click(); // OK

  protected:
    void showEvent(QShowEvent* event) override; // FormShow: fills the list

  private:
    void fitColumns();

    const ErrorTexts& texts_;
    const NameLists& names_;
    QTreeWidget* listView1_;
    std::vector<ReportRow> rows_;
};

} // namespace dm
