#include "mobile_info_dialog.h"

#include "ui/text_conversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dm {
namespace {

constexpr int kRowTop = 14;
constexpr int kRowHeight = 30;
constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 116;
constexpr int kListWidth = 200;
constexpr int kNumberWidth = 56;
constexpr int kVisibleRows = 6;

int rowTop(int row) {
    return kRowTop + kRowHeight * row;
}

QLabel* addLabel(const char* text, int row, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(kLabelLeft, rowTop(row) + 2, kFieldLeft - kLabelLeft - 4, 20);
    return label;
}

QComboBox* addListRow(const char* text, int row, QWidget* parent) {
    addLabel(text, row, parent);
    auto* list = new QComboBox(parent);
    list->setGeometry(kFieldLeft, rowTop(row), kListWidth, 24);
    list->setMaxVisibleItems(16);
    return list;
}

} // namespace

TForm4::TForm4(const NameLists& names, Prompts& prompts, QWidget& mainWindow)
    : ObjectRecordDialog(QStringLiteral("Mobile Extra Info"), prompts, mainWindow), names_(names),
      comboBox3_(addListRow("NPC_WhoAmI:", 0, this)),
      comboBox1_(addListRow("NPC_Attitude:", 1, this)), edit4_(addNumberRow("NPC_X-Home:", 2)),
      edit3_(addNumberRow("NPC_Y-Home:", 3)), edit1_(addNumberRow("NPC_Goal", 4)),
      edit6_(addNumberRow("NPC_Level:", 5)),
      edit2_(addNumberRow("NPC_Gtarg:", kVisibleRows, false)),
      checkBox2_(addHiddenBox("NPC_Talkedto", rowTop(kVisibleRows))),
      checkBox3_(addHiddenBox("Moving 1", rowTop(kVisibleRows) + 20)),
      checkBox1_(addHiddenBox("Moving 2", rowTop(kVisibleRows) + 40)),
      button1_(new QPushButton(QStringLiteral("OK"), this)),
      button2_(new QPushButton(QStringLiteral("Cancel"), this)) {
    for (const std::string_view attitude : AttitudeLines)
        comboBox1_->addItem(QString::fromLatin1(attitude.data(), attitude.size()));
    const int buttonTop = rowTop(kVisibleRows) + 10;
    button1_->setGeometry(kFieldLeft + kListWidth - 2 * 75 - 8, buttonTop, 75, 25);
    button2_->setGeometry(kFieldLeft + kListWidth - 75, buttonTop, 75, 25);
    button1_->setDefault(true);
    setFixedSize(kFieldLeft + kListWidth + kLabelLeft, buttonTop + 40);
    connect(button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(button2_, &QPushButton::clicked, this, [this] { Button2Click(); });
}

QLineEdit* TForm4::addNumberRow(const char* label, int row, bool shown) {
    QLabel* rowLabel = addLabel(label, row, this);
    auto* edit = new QLineEdit(this);
    edit->setGeometry(kFieldLeft, rowTop(row), kNumberWidth, 24);
    if (!shown) {
        rowLabel->hide();
        edit->hide();
    }
    return edit;
}

QCheckBox* TForm4::addHiddenBox(const char* caption, int top) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), this);
    box->setGeometry(kFieldLeft + kNumberWidth + 8, top, 120, 20);
    box->hide();
    return box;
}

void TForm4::FormActivate() {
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
    if (hasRecord()) {
        MobileInfoValues values{.whoAmI = comboBox3_->currentIndex(),
                                .attitude = comboBox1_->currentIndex(),
                                .talkedTo = checkBox2_->isChecked(),
                                .moving1 = checkBox3_->isChecked(),
                                .moving2 = checkBox1_->isChecked()};
        // Every number is checked before anything is stored, so a refused one leaves the record
        // as it was and the dialog open for a correction.
        if (const auto refusal = takeMobileNumbers(numberTexts(), values)) {
            showMessage(*refusal);
            return;
        }
        storeMobileInfo(level(), objectIndex(), values);
    }
    accept();
}

void TForm4::Button2Click() {
    reject();
}

} // namespace dm
