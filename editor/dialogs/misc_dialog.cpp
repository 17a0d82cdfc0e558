/*
 * Builds the Misc. Objects dialog by hand, at fixed positions. It has a kind list on top, then for
 * each row a label, an edit, and a check box and radio button in one slot, plus one shared second
 * list on row 0's input. Each opening selects the kind that recognises the record's item id and
 * fills that kind's rows from the record. Changing the kind redraws the rows from the record as it
 * stands. OK gathers the edit texts, the toggles and the second list's line and passes storeMisc's
 * result to closeUnlessRefused.
 */
#include "misc_dialog.h"

#include "misc_values.h"
#include "trap_misc_layout.h"
#include "ui/text_conversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace dm {

TForm12::TForm12(const NameLists& names, Prompts& prompts, QWidget& mainWindow)
    : ObjectRecordDialog(QStringLiteral("Misc. Objects with Special Values"), prompts, mainWindow),
      names_(names), comboBox1_(new QComboBox(this)), comboBox2_(new QComboBox(this)),
      button1_(new QPushButton(QStringLiteral("OK"), this)),
      button2_(new QPushButton(QStringLiteral("Cancel"), this)) {
    const DialogRows layout(kMiscRowCount);
    comboBox1_->setGeometry(layout.kindList());
    for (const std::string& line : miscKindLines())
        comboBox1_->addItem(QString::fromLatin1(line.c_str()));
    // Starts with no kind selected, so showFields leaves every row hidden until a kind is
    // recognised or chosen.
    comboBox1_->setCurrentIndex(-1);
    for (std::size_t row = 0; row < kMiscRowCount; ++row) {
        labels_[row] = new QLabel(this);
        labels_[row]->setGeometry(layout.label(row));
        edits_[row] = new QLineEdit(this);
        edits_[row]->setGeometry(layout.input(row));
        checkBoxes_[row] = new QCheckBox(this);
        // The check box and radio button share one slot; showFields shows at most one of them per
        // row, as the kind's rule says.
        checkBoxes_[row]->setGeometry(layout.toggle(row));
        radioButtons_[row] = new QRadioButton(this);
        radioButtons_[row]->setGeometry(layout.toggle(row));
    }
    // Only one second list exists and it sits on row 0's input, which is why OK fills only the
    // first list line.
    comboBox2_->setGeometry(layout.input(0));
    button1_->setGeometry(layout.okButton());
    button2_->setGeometry(layout.cancelButton());
    button1_->setDefault(true);
    setFixedSize(layout.size());
    hideFields();

    connect(comboBox1_, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(button2_, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm12::FormActivate() {
    openingId_ = readField(record(), 0, ObjectRecord::ItemId);
    // The blocker keeps ComboBox1Change from drawing the rows a second time; showFields below
    // draws them once. An id that no kind recognises leaves the line from the previous opening,
    // and that kind's rows are then read from this record.
    if (const std::optional<int> kind = miscKindOfId(openingId_)) {
        const QSignalBlocker quiet(comboBox1_);
        comboBox1_->setCurrentIndex(*kind);
    }
    showFields();
}

void TForm12::ComboBox1Change() {
    showFields();
}

void TForm12::hideFields() {
    for (std::size_t row = 0; row < kMiscRowCount; ++row) {
        labels_[row]->hide();
        edits_[row]->hide();
        checkBoxes_[row]->hide();
        radioButtons_[row]->hide();
    }
    comboBox2_->hide();
    // Emptied so that, for a kind without a list, OK reads line −1, which keeps the value shown.
    comboBox2_->clear();
}

void TForm12::showFields() {
    hideFields();
    const std::optional<int> kind = chosenLine(*comboBox1_);
    if (!kind || !hasRecord())
        return;

    const MiscKind& rule = miscKind(*kind);
    // Values come from the record as it is, even when its id belongs to another kind, so the rows
    // show what this kind's fields hold now.
    const MiscShown shown = readMisc(*kind, record());
    for (std::size_t row = 0; row < kMiscRowCount; ++row) {
        const MiscRow& rowRule = rule.rows[row];
        if (rowRule.caption) {
            labels_[row]->setText(QString::fromLatin1(rowRule.caption));
            labels_[row]->show();
        }
        if (rowRule.input == MiscInput::Edit) {
            edits_[row]->setText(QString::number(shown.values[row]));
            edits_[row]->show();
        } else if (rowRule.input != MiscInput::None) {
            showLines(*comboBox2_, miscListLines(rowRule.input, names_), shown.values[row]);
            comboBox2_->show();
        }
        if (rowRule.toggle == MiscToggle::CheckBox) {
            checkBoxes_[row]->setText(QString::fromLatin1(rowRule.toggleCaption));
            checkBoxes_[row]->setChecked(shown.toggles[row]);
            checkBoxes_[row]->show();
        } else if (rowRule.toggle == MiscToggle::RadioButton) {
            radioButtons_[row]->setText(QString::fromLatin1(rowRule.toggleCaption));
            radioButtons_[row]->setChecked(shown.toggles[row]);
            radioButtons_[row]->show();
        }
    }
}

void TForm12::Button1Click() {
    // Without an opened record, OK only closes the dialog.
    if (!hasRecord())
        return reject();
    const std::optional<int> kind = chosenLine(*comboBox1_);
    MiscEntry entry;
    for (std::size_t row = 0; row < kMiscRowCount; ++row) {
        // Hidden edits are collected too; the store uses only the texts of the chosen kind's edit
        // rows.
        entry.texts[row] = toLocalText(edits_[row]->text());
        // With no kind chosen, every row reads its check box.
        const bool radio = kind && miscKind(*kind).rows[row].toggle == MiscToggle::RadioButton;
        entry.toggles[row] =
            radio ? radioButtons_[row]->isChecked() : checkBoxes_[row]->isChecked();
    }
    entry.lines[0] = comboBox2_->currentIndex();
    closeUnlessRefused(storeMisc(record(), kind, openingId_, entry));
}

void TForm12::Button2Click() {
    reject();
}

} // namespace dm
