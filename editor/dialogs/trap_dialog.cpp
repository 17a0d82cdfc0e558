/*
 * A Triggers/Traps dialog over one object record: a kind list on top, then rows of a label and an
 * edit, where rows 0 and 1 also have a drop-down list in the same place. FormActivate preselects
 * the kind from the record's item id and remembers the opening id. Each change of kind hides every
 * row and shows only those that the kind's rule gives a caption, filled from the record. OK
 * gathers every edit's text and both lists' lines and passes them to storeTrap, whose result
 * decides whether the dialog closes.
 */
#include "trap_dialog.h"

#include "trap_misc_layout.h"
#include "trap_values.h"
#include "ui/text_conversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace dm {

TForm9::TForm9(const NameLists& names, Prompts& prompts, QWidget& mainWindow)
    : ObjectRecordDialog(QStringLiteral("Triggers/Traps"), prompts, mainWindow), names_(names),
      comboBox1_(new QComboBox(this)), comboBox2_(new QComboBox(this)),
      comboBox3_(new QComboBox(this)), checkBox1_(new QCheckBox(this)),
      button1_(new QPushButton(QStringLiteral("OK"), this)),
      button2_(new QPushButton(QStringLiteral("Cancel"), this)) {
    const DialogRows layout(kTrapRowCount);
    comboBox1_->setGeometry(layout.kindList());
    for (std::size_t row = 0; row < kTrapRowCount; ++row) {
        labels_[row] = new QLabel(this);
        labels_[row]->setGeometry(layout.label(row));
        edits_[row] = new QLineEdit(this);
        edits_[row]->setGeometry(layout.input(row));
    }
    // The two lists lie exactly over the edits of rows 0 and 1; showFields shows only one of each
    // pair.
    comboBox2_->setGeometry(layout.input(0));
    comboBox3_->setGeometry(layout.input(1));
    checkBox1_->setGeometry(layout.toggle(0));
    button1_->setGeometry(layout.okButton());
    button2_->setGeometry(layout.cancelButton());
    button1_->setDefault(true);
    setFixedSize(layout.size());

    connect(comboBox1_, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(button2_, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm9::FormActivate() {
    const auto record = this->record();
    {
        // Signals are blocked while the kind list is refilled, so showFields runs once, below,
        // after openingId_ is set.
        const QSignalBlocker quiet(comboBox1_);
        const std::optional<int> kind = trapKindOfId(readField(record, 0, ObjectRecord::ItemId));
        // An item id that maps to no kind passes -1 here.
        showLines(*comboBox1_, trapKindLines(names_), kind.value_or(-1));
    }
    openingId_ = trapOpeningId(record);
    showFields();
}

void TForm9::ComboBox1Change() {
    showFields();
}

QComboBox* TForm9::listOfRow(std::size_t row) const {
    // Only rows 0 and 1 can show a list; every other row uses its edit.
    return row == 0 ? comboBox2_ : row == 1 ? comboBox3_ : nullptr;
}

void TForm9::showFields() {
    // Everything is hidden and both lists are cleared first, so no control from the previous kind
    // stays visible.
    for (std::size_t row = 0; row < kTrapRowCount; ++row) {
        labels_[row]->hide();
        edits_[row]->hide();
    }
    checkBox1_->hide();
    for (QComboBox* list : {comboBox2_, comboBox3_}) {
        list->hide();
        list->clear();
    }
    const std::optional<int> kind = chosenLine(*comboBox1_);
    // With no kind chosen or no record, only the kind list shows.
    if (!kind || !hasRecord())
        return;

    const TrapKind& rule = trapKind(*kind);
    // Values are read with the chosen kind's rules even when the record holds another kind, so
    // switching kinds shows the record's bits as the new kind reads them.
    const TrapShown shown = readTrap(*kind, record());
    for (std::size_t row = 0; row < kTrapRowCount; ++row) {
        const TrapRow& rowRule = rule.rows[row];
        if (!rowRule.caption)
            continue;
        labels_[row]->setText(QString::fromLatin1(rowRule.caption));
        labels_[row]->show();
        // A row shows its list only when it has one and the rule does not ask for an edit;
        // otherwise the edit shows the number.
        if (QComboBox* list = listOfRow(row); list && rowRule.input != TrapInput::Edit) {
            showLines(*list, trapListLines(rowRule.input, names_), shown.values[row]);
            list->show();
        } else {
            edits_[row]->setText(QString::number(shown.values[row]));
            edits_[row]->show();
        }
    }
    if (rule.checkCaption) {
        checkBox1_->setText(QString::fromLatin1(rule.checkCaption));
        checkBox1_->setChecked(shown.checked);
        checkBox1_->show();
    }
}

void TForm9::Button1Click() {
    if (!hasRecord())
        return reject();
    TrapEntry entry;
    // Every row is collected, hidden ones included; storeTrap uses only the rows that have a
    // caption in the chosen kind.
    for (std::size_t row = 0; row < kTrapRowCount; ++row) {
        entry.texts[row] = toLocalText(edits_[row]->text());
        if (QComboBox* list = listOfRow(row))
            entry.lines[row] = list->currentIndex();
    }
    entry.checked = checkBox1_->isChecked();
    // storeTrap returns nothing on success, or the text it refused.
    closeUnlessRefused(storeTrap(record(), chosenLine(*comboBox1_), openingId_, entry));
}

void TForm9::Button2Click() {
    reject();
}

} // namespace dm
