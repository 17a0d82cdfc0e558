#pragma once
// The Triggers/Traps dialog: turns a static object into one of the 64 trap and trigger kinds and
// edits the kind's own values. OK stores only when every number is a whole number.

#include "object_record_dialog.h"
#include "resources/name_lists.h"
#include "trap_kinds.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dm {

class TForm9 : public ObjectRecordDialog {
  public:
    TForm9(const NameLists& names, Prompts& prompts, QWidget& mainWindow);

    void FormActivate() override;
    void ComboBox1Change();
    void Button1Click(); // OK
    void Button2Click(); // Cancel

    QComboBox& ComboBox1() { return *comboBox1_; }
    QComboBox& ComboBox2() { return *comboBox2_; }
    QComboBox& ComboBox3() { return *comboBox3_; }
    QCheckBox& CheckBox1() { return *checkBox1_; }
    QLabel& Label(int number) { return *labels_.at(static_cast<std::size_t>(number - 1)); }
    QLineEdit& Edit(int number) { return *edits_.at(static_cast<std::size_t>(number - 1)); }
    QPushButton& Button1() { return *button1_; }
    QPushButton& Button2() { return *button2_; }

  private:
    void showFields();
    // The list that replaces the edit of row `row` (0-based), for the rows that have one.
    QComboBox* listOfRow(std::size_t row) const;

    const NameLists& names_;
    std::uint32_t openingId_ = kFirstTrapId - 1;

    QComboBox* comboBox1_;
    std::array<QLabel*, kTrapRowCount> labels_{};
    std::array<QLineEdit*, kTrapRowCount> edits_{};
    QComboBox* comboBox2_;
    QComboBox* comboBox3_;
    QCheckBox* checkBox1_;
    QPushButton* button1_;
    QPushButton* button2_;
};

} // namespace dm
