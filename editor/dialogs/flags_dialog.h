#pragma once
// The Flags dialog: the seven flags of the selected object and its hidden "Magic Object" bit as
// check boxes with their labels to the left. Created once with the main window, which takes no
// input while the dialog is open; each opening reads the record afresh.

#include "flags_bits.h"
#include "object_record_dialog.h"

class QCheckBox;

namespace dm {

class TForm3 : public ObjectRecordDialog {
  public:
    TForm3(LevelEditDoor& door, Prompts& prompts, QWidget& mainWindow);

    // Opened by ObjectFlags1Click.
    void FormActivate() override;
    void CheckBox5Click();
    void CheckBox8Click();
    void Button1Click(); // OK
    void Button2Click(); // Cancel

  private:
    // CheckBox1 … CheckBox8.
    QCheckBox& checkBox(int number) const;
    void enableMagicObjectBox();

    std::array<QCheckBox*, FlagRows.size()> rowBoxes_{};
};

} // namespace dm
