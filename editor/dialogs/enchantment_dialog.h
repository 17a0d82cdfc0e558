#pragma once
// The Object Special dialog: a static object's enchantment, chosen as a class and a name of that
// class. Created once with the main window, which takes no input while the dialog is open; each
// opening decodes the record afresh, and the class list keeps its line when nothing is recognised.

#include "enchantment_choice.h"
#include "object_record_dialog.h"

class QComboBox;
class QListWidget;

namespace dm {

class TForm5 : public ObjectRecordDialog {
  public:
    // `names` holds the spell names the classes list.
    TForm5(LevelEditDoor& door, const NameLists& names, Prompts& prompts, QWidget& mainWindow);

    // Opened by ObjectSpecial1Click.
    void FormActivate() override;
    void ComboBox1Change();
    void OKClick();
    void Button1Click(); // Cancel

  private:
    void fillNames(int classLine);

    const NameLists& names_;
    QComboBox* comboBox1_;  // the class
    QListWidget* listBox1_; // the names of the class
};

} // namespace dm
