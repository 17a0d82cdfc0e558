/*
 * Lays out one labelled check box per FlagRows row, with rowBoxes_ in the same order, so one row
 * index links box, value and field. Opening copies the bits into the boxes. Toggling box 5 or 8
 * re-evaluates whether box 6 takes input. OK collects every box and stores them through
 * writeAndClose.
 */
#include "flags_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

#include <algorithm>

namespace dm {

TForm3::TForm3(LevelEditDoor& door, Prompts& prompts, QWidget& mainWindow)
    : ObjectRecordDialog(QStringLiteral("Flags"), door, EditKind::ObjectFlags, prompts,
                         mainWindow) {
    auto* rows = new QFormLayout;
    for (std::size_t row = 0; row < FlagRows.size(); ++row) {
        auto* label = new QLabel(QString::fromLatin1(FlagRows[row].label), this);
        rowBoxes_[row] = new QCheckBox(this);
        rowBoxes_[row]->setObjectName(
            QStringLiteral("CheckBox%1").arg(FlagRows[row].checkBoxNumber));
        rows->addRow(label, rowBoxes_[row]);
    }
    // The last row, "Magic Object:", is never shown.
    rows->labelForField(rowBoxes_.back())->setObjectName(QStringLiteral("Label7"));
    // Hiding the row keeps its box, so the bit is still read into it and written back on OK.
    rows->setRowVisible(rowBoxes_.back(), false);
    layOut(rows, {"Button1", [this] { Button1Click(); }, "Button2", [this] { Button2Click(); }});

    connect(&checkBox(5), &QCheckBox::toggled, this, [this] { CheckBox5Click(); });
    connect(&checkBox(8), &QCheckBox::toggled, this, [this] { CheckBox8Click(); });
}

// Finds the row whose checkBoxNumber matches and returns that row's box; for example, number 7 is
// the third row.
QCheckBox& TForm3::checkBox(int number) const {
    const auto row = std::find_if(FlagRows.begin(), FlagRows.end(), [number](const FlagRow& r) {
        return r.checkBoxNumber == number;
    });
    return *rowBoxes_[static_cast<std::size_t>(row - FlagRows.begin())];
}

void TForm3::FormActivate() {
    if (!hasRecord())
        return;
    const ObjectFlagValues values = readObjectFlags(level(), objectIndex());
    for (std::size_t row = 0; row < FlagRows.size(); ++row)
        rowBoxes_[row]->setChecked(values[row]);
    // setChecked emits toggled only when a state changes, so without this box 6 could keep the
    // previous record's enabled state.
    enableMagicObjectBox();
}

void TForm3::enableMagicObjectBox() {
    checkBox(6).setEnabled(magicObjectBoxEnabled(checkBox(5).isChecked(), checkBox(8).isChecked()));
}

void TForm3::CheckBox5Click() {
    enableMagicObjectBox();
}

void TForm3::CheckBox8Click() {
    enableMagicObjectBox();
}

void TForm3::Button1Click() {
    ObjectFlagValues values{};
    for (std::size_t row = 0; row < FlagRows.size(); ++row)
        values[row] = rowBoxes_[row]->isChecked();
    writeAndClose([&values](LevelBlock& level, ObjectIndex index) -> std::optional<std::string> {
        storeObjectFlags(level, index, values);
        return std::nullopt;
    });
}

void TForm3::Button2Click() {
    reject();
}

} // namespace dm
