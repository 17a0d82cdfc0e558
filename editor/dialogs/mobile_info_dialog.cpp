/*
 * Builds the Mobile Extra Info dialog as a form of labelled rows, each made, named and added by
 * one of three helpers. FormActivate copies the record's creature values into the controls, hidden
 * ones included, so those carry their values unchanged to OK. OK takes the list lines and boxes at
 * once. Inside the level edit it checks every number text and stores the values only when all are
 * whole numbers.
 */
#include "mobile_info_dialog.h"

#include "ui/text_conversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace dm {

// Members are initialised in declaration order, rows_ before the controls, so every add helper
// finds the layout and the rows appear in that order.
TForm4::TForm4(LevelEditDoor& door, const NameLists& names, Prompts& prompts, QWidget& mainWindow)
    : ObjectRecordDialog(QStringLiteral("Mobile Extra Info"), door, EditKind::MobileExtraInfo,
                         prompts, mainWindow),
      names_(names), rows_(new QFormLayout), comboBox3_(addList("NPC_WhoAmI:", "ComboBox3")),
      comboBox1_(addList("NPC_Attitude:", "ComboBox1")), edit4_(addNumber("NPC_X-Home:", "Edit4")),
      edit3_(addNumber("NPC_Y-Home:", "Edit3")), edit1_(addNumber("NPC_Goal", "Edit1")),
      edit6_(addNumber("NPC_Level:", "Edit6")), edit2_(addNumber("NPC_Gtarg:", "Edit2")),
      checkBox2_(addHiddenBox("NPC_Talkedto", "CheckBox2")),
      checkBox3_(addHiddenBox("Moving 1", "CheckBox3")),
      checkBox1_(addHiddenBox("Moving 2", "CheckBox1")) {
    // The Gtarg edit is added like the others and then hidden, so it still holds the value read at
    // opening.
    rows_->setRowVisible(edit2_, false);
    for (const std::string_view attitude : AttitudeLines)
        comboBox1_->addItem(QString::fromLatin1(attitude.data(), attitude.size()));
    comboBox3_->setMaxVisibleItems(16);
    // As wide as a creature's name, whichever names the lists hold.
    comboBox3_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With the policy above, the list is at least twenty characters wide, however long its names
    // are.
    comboBox3_->setMinimumContentsLength(20);
    layOut(rows_, {"Button1", [this] { Button1Click(); }, "Button2", [this] { Button2Click(); }});
}

QComboBox* TForm4::addList(const char* label, const char* name) {
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(name));
    rows_->addRow(new QLabel(QString::fromLatin1(label), this), list);
    return list;
}

QLineEdit* TForm4::addNumber(const char* label, const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    rows_->addRow(new QLabel(QString::fromLatin1(label), this), edit);
    return edit;
}

QCheckBox* TForm4::addHiddenBox(const char* caption, const char* name) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    rows_->addRow(box);
    rows_->setRowVisible(box, false);
    return box;
}

void TForm4::FormActivate() {
    // Without a record, the controls keep what they last showed.
    if (!hasRecord())
        return;
    const MobileInfoValues values = readMobileInfo(level(), objectIndex());
    comboBox1_->setCurrentIndex(values.attitude);
    edit4_->setText(QString::number(values.homeX));
    edit3_->setText(QString::number(values.homeY));
    edit1_->setText(QString::number(values.goal));
    edit6_->setText(QString::number(values.level));
    edit2_->setText(QString::number(values.gtarg));
    checkBox2_->setChecked(values.talkedTo);
    checkBox3_->setChecked(values.moving1);
    checkBox1_->setChecked(values.moving2);
    showLines(*comboBox3_, creatureListLines(names_), values.whoAmI);
}

MobileNumberTexts TForm4::numberTexts() const {
    return {.homeX = toLocalText(edit4_->text()),
            .homeY = toLocalText(edit3_->text()),
            .goal = toLocalText(edit1_->text()),
            .level = toLocalText(edit6_->text()),
            .gtarg = toLocalText(edit2_->text())};
}

void TForm4::Button1Click() {
    // The number fields stay zero here and takeMobileNumbers fills them from the texts. The Moving
    // boxes give back the bits read at opening.
    MobileInfoValues values{.whoAmI = comboBox3_->currentIndex(),
                            .attitude = comboBox1_->currentIndex(),
                            .talkedTo = checkBox2_->isChecked(),
                            .moving1 = checkBox3_->isChecked(),
                            .moving2 = checkBox1_->isChecked()};
    // Read before the edit starts, because the write captures these locals by reference.
    const MobileNumberTexts texts = numberTexts();
    writeAndClose([&](LevelBlock& level, ObjectIndex index) {
        // Every number is checked before anything is stored, so a refused one leaves the record
        // as it was and the dialog open for a correction.
        std::optional<std::string> refusal = takeMobileNumbers(texts, values);
        if (!refusal)
            storeMobileInfo(level, index, values);
        return refusal;
    });
}

void TForm4::Button2Click() {
    reject();
}

} // namespace dm
