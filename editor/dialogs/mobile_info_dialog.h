#pragma once
// The Mobile Extra Info dialog: a creature's identity, attitude, home tile, goal and level, with
// hidden controls that carry NPC_Gtarg, NPC_Talkedto and the two "Moving" bits from opening to OK.
// Created once with the main window, which takes no input while the dialog is open; each opening
// reads the record afresh.

#include "mobile_info_values.h"
#include "object_record_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dm {

class TForm4 : public ObjectRecordDialog {
  public:
    // `names` fills the creature list; `prompts` shows a refused number.
    TForm4(const NameLists& names, Prompts& prompts, QWidget& mainWindow);

    // Opened by MobileInfo1Click.
    void FormActivate() override;
    void Button1Click(); // OK
    void Button2Click(); // Cancel

    QComboBox& ComboBox3() { return *comboBox3_; } // NPC_WhoAmI
    QComboBox& ComboBox1() { return *comboBox1_; } // NPC_Attitude
    QLineEdit& Edit4() { return *edit4_; }         // NPC_X-Home
    QLineEdit& Edit3() { return *edit3_; }         // NPC_Y-Home
    QLineEdit& Edit1() { return *edit1_; }         // NPC_Goal
    QLineEdit& Edit6() { return *edit6_; }         // NPC_Level
    QLineEdit& Edit2() { return *edit2_; }         // NPC_Gtarg, hidden
    QCheckBox& CheckBox2() { return *checkBox2_; } // NPC_Talkedto, hidden
    QCheckBox& CheckBox3() { return *checkBox3_; } // Moving 1, hidden
    QCheckBox& CheckBox1() { return *checkBox1_; } // Moving 2, hidden
    QPushButton& Button1() { return *button1_; }
    QPushButton& Button2() { return *button2_; }

  private:
    QLineEdit* addNumberRow(const char* label, int row, bool shown = true);
    QCheckBox* addHiddenBox(const char* caption, int top);
    MobileNumberTexts numberTexts() const;

    const NameLists& names_;
    QComboBox* comboBox3_;
    QComboBox* comboBox1_;
    QLineEdit* edit4_;
    QLineEdit* edit3_;
    QLineEdit* edit1_;
    QLineEdit* edit6_;
    QLineEdit* edit2_;
    QCheckBox* checkBox2_;
    QCheckBox* checkBox3_;
    QCheckBox* checkBox1_;
    QPushButton* button1_;
    QPushButton* button2_;
};

} // namespace dm
