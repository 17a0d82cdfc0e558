#pragma once
// The Flags dialog: the seven flags of the selected object and its hidden "Magic Object" bit as
// check boxes with their labels to the left. Created once with the main window, which takes no
// input while the dialog is open; each opening reads the record afresh.

#include "flags_bits.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace dm {

class TForm3 : public QDialog {
  public:
    explicit TForm3(QWidget& mainWindow);

    // Shows the dialog for object `index` of `level` (ObjectFlags1Click).
    void openFor(LevelBlock& level, ObjectIndex index);

    void FormActivate();
    void CheckBox5Click();
    void CheckBox8Click();
    void Button1Click(); // OK
    void Button2Click(); // Cancel

    // CheckBox1 … CheckBox8.
    QCheckBox& CheckBox(int number);
    QLabel& Label7() { return *rowLabels_.back(); } // "Magic Object:", never shown
    QPushButton& Button1() { return *button1_; }
    QPushButton& Button2() { return *button2_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QCheckBox& rowBox(std::size_t row) { return *rowBoxes_[row]; }
    void enableMagicObjectBox();

    LevelBlock* level_ = nullptr;
    ObjectIndex index_ = 0;
    std::array<QLabel*, FlagRows.size()> rowLabels_{};
    std::array<QCheckBox*, FlagRows.size()> rowBoxes_{};
    QPushButton* button1_;
    QPushButton* button2_;
};

} // namespace dm
