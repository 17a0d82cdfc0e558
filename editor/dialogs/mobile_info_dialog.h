#pragma once
// The Mobile Extra Info dialog: a creature's identity, attitude, home tile, goal and level, with
// hidden controls that carry NPC_Gtarg, NPC_Talkedto and the two "Moving" bits from opening to OK.
// Created once with the main window, which takes no input while the dialog is open; each opening
// reads the record afresh.

#include "mobile_info_values.h"
#include "object_record_dialog.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

namespace dm {

class TForm4 : public ObjectRecordDialog {
  public:
    // `names` fills the creature list; `prompts` shows a refused number.
    TForm4(LevelEditDoor& door, const NameLists& names, Prompts& prompts, QWidget& mainWindow);

    // Opened by MobileInfo1Click.
    void FormActivate() override;
    void Button1Click(); // OK
    void Button2Click(); // Cancel

  private:
    QComboBox* addList(const char* label, const char* name);
    QLineEdit* addNumber(const char* label, const char* name);
    QCheckBox* addHiddenBox(const char* caption, const char* name);
    MobileNumberTexts numberTexts() const;

    const NameLists& names_;
    QFormLayout* rows_;
    QComboBox* comboBox3_; // NPC_WhoAmI
    QComboBox* comboBox1_; // NPC_Attitude
    QLineEdit* edit4_;     // NPC_X-Home
    QLineEdit* edit3_;     // NPC_Y-Home
    QLineEdit* edit1_;     // NPC_Goal
    QLineEdit* edit6_;     // NPC_Level
    QLineEdit* edit2_;     // NPC_Gtarg, hidden
    QCheckBox* checkBox2_; // NPC_Talkedto, hidden
    QCheckBox* checkBox3_; // Moving 1, hidden
    QCheckBox* checkBox1_; // Moving 2, hidden
};

} // namespace dm
