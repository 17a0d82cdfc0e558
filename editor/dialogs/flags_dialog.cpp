#include "flags_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace dm {
namespace {

constexpr int kRowTop = 14;
constexpr int kRowHeight = 24;
constexpr int kVisibleRows = 7;

} // namespace

TForm3::TForm3(Prompts& prompts, QWidget& mainWindow)
    : ObjectRecordDialog(QStringLiteral("Flags"), prompts, mainWindow),
      button1_(new QPushButton(QStringLiteral("OK"), this)),
      button2_(new QPushButton(QStringLiteral("Cancel"), this)) {
    for (std::size_t row = 0; row < FlagRows.size(); ++row) {
        // The hidden last row shares the place of the row above it.
        const int top = kRowTop + kRowHeight * std::min(static_cast<int>(row), kVisibleRows - 1);
        rowLabels_[row] = new QLabel(QString::fromLatin1(FlagRows[row].label), this);
        rowLabels_[row]->setGeometry(24, top, 104, 20);
        rowBoxes_[row] = new QCheckBox(this);
        rowBoxes_[row]->setGeometry(136, top, 20, 20);
    }
    Label7().hide();
    CheckBox(6).hide();
    const int buttonTop = kRowTop + kRowHeight * kVisibleRows + 12;
    button1_->setGeometry(16, buttonTop, 75, 25);
    button2_->setGeometry(104, buttonTop, 75, 25);
    button1_->setDefault(true);
    setFixedSize(195, buttonTop + 40);
    connect(&CheckBox(5), &QCheckBox::toggled, this, [this] { CheckBox5Click(); });
    connect(&CheckBox(8), &QCheckBox::toggled, this, [this] { CheckBox8Click(); });
    connect(button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(button2_, &QPushButton::clicked, this, [this] { Button2Click(); });
}

QCheckBox& TForm3::CheckBox(int number) {
    const auto row = std::find_if(FlagRows.begin(), FlagRows.end(), [number](const FlagRow& r) {
        return r.checkBoxNumber == number;
    });
    return rowBox(static_cast<std::size_t>(row - FlagRows.begin()));
}

void TForm3::FormActivate() {
    if (!hasRecord())
        return;
    const ObjectFlagValues values = readObjectFlags(level(), objectIndex());
    for (std::size_t row = 0; row < FlagRows.size(); ++row)
        rowBox(row).setChecked(values[row]);
    enableMagicObjectBox();
}

void TForm3::enableMagicObjectBox() {
    CheckBox(6).setEnabled(magicObjectBoxEnabled(CheckBox(5).isChecked(), CheckBox(8).isChecked()));
}

void TForm3::CheckBox5Click() {
    enableMagicObjectBox();
}

void TForm3::CheckBox8Click() {
    enableMagicObjectBox();
}

void TForm3::Button1Click() {
    if (hasRecord()) {
        ObjectFlagValues values{};
        for (std::size_t row = 0; row < FlagRows.size(); ++row)
            values[row] = rowBox(row).isChecked();
        storeObjectFlags(level(), objectIndex(), values);
    }
    accept();
}

void TForm3::Button2Click() {
    reject();
}

} // namespace dm
