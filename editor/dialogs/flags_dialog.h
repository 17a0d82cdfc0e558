#pragma once
// The Flags dialog: the seven flags of the selected object and its hidden "Magic Object" bit as
// check boxes with their labels to the left. Created once with the main window, which takes no
// input while the dialog is open; each opening reads the record afresh.

#include "flags_bits.h"
#include "object_record_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace dm {

class TForm3 : public ObjectRecordDialog {
  public:
    TForm3(Prompts& prompts, QWidget& mainWindow);

    // Opened by ObjectFlags1Click.
    void FormActivate() override;
    void CheckBox5Click();
    void CheckBox8Click();
    void Button1Click(); // OK
    void Button2Click(); // Cancel

    // CheckBox1 … CheckBox8.
    QCheckBox& CheckBox(int number);
    QLabel& Label7() { return *rowLabels_.back(); } // "Magic Object:", never shown
    QPushButton& Button1() { return *button1_; }
    QPushButton& Button2() { return *button2_; }

  private:
    QCheckBox& rowBox(std::size_t row) { return *rowBoxes_[row]; }
    void enableMagicObjectBox();

    std::array<QLabel*, FlagRows.size()> rowLabels_{};
    std::array<QCheckBox*, FlagRows.size()> rowBoxes_{};
    QPushButton* button1_;
    QPushButton* button2_;
};

} // namespace dm
