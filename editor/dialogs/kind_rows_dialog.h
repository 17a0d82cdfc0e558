#pragma once
// A dialog that turns a static object into one kind of a table (kind_table.h) and edits the kind's
// own values: the kind list on top, then one row of controls per row of the table, each showing
// what the chosen kind uses. OK stores only when every number is a whole number.

#include "kind_table.h"
#include "object_record_dialog.h"

#include <array>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace dm {

class KindRowsDialog : public ObjectRecordDialog {
  public:
    void FormActivate() override;
    void ComboBox1Change();
    void Button1Click(); // OK
    void Button2Click(); // Cancel

  protected:
    KindRowsDialog(const QString& caption, const KindTable& table, LevelEditDoor& door,
                   EditKind kind, const NameLists& names, Prompts& prompts, QWidget& mainWindow);

  private:
    // Row n (from 1): Labeln, Editn, the list ComboBox(n+1) in the edit's place, and CheckBoxn or
    // RadioButtonn in one place after it; a row has a list or a toggle only where a kind uses it.
    struct RowWidgets {
        QLabel* label;
        QLineEdit* edit;
        QComboBox* list;
        QCheckBox* checkBox;
        QRadioButton* radioButton;

        std::array<QWidget*, 5> all() const; // those the row lacks are null
        QAbstractButton* toggle(RowToggle kind) const;
    };
    RowWidgets addRow(QGridLayout& grid, std::size_t row);
    void hideFields();
    void showFields();
    void showRow(const RowWidgets& widgets, const KindRow& rule, std::int32_t value, bool checked);
    std::optional<int> chosenKind() const { return chosenLine(*comboBox1_); }

    const KindTable& table_;
    const NameLists& names_;
    std::uint32_t openingId_ = 0;
    QComboBox* comboBox1_;
    std::vector<RowWidgets> rows_;
};

} // namespace dm
