/*
 * Builds the Level Info dialog: a read-only path box captioned "Current LevFile:", four count
 * labels and a centred OK button. No text is set at construction; showEvent reads every text from
 * the current level each time the dialog is shown, so one dialog built once shows the level as it
 * is at each opening. The dialog holds a reference to the CurrentLevel, which must outlive it.
 */
#include "level_info_dialog.h"

#include "startup/level_info.h"
#include "ui/dialog_layout.h"
#include "ui/text_conversion.h"
#include "ui/window_lock.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace dm {

TForm8::TForm8(const CurrentLevel& current, QWidget& mainWindow)
    : QDialog(&mainWindow), current_(current), edit1_(named(new QLineEdit(this), "Edit1")),
      label5_(named(new QLabel(this), "Label5")), label1_(named(new QLabel(this), "Label1")),
      label2_(named(new QLabel(this), "Label2")), label4_(named(new QLabel(this), "Label4")) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Level Info"));
    auto* label3 = named(new QLabel(QStringLiteral("Current LevFile:"), this), "Label3");
    edit1_->setReadOnly(true);
    // Sized in characters of the box's own font, so the width follows the font.
    edit1_->setMinimumWidth(widthOfCharacters(*edit1_, kPathBoxCharacters));
    auto* file = new QFormLayout;
    // WrapAllRows puts the caption above the box, leaving the whole row for the path.
    file->setRowWrapPolicy(QFormLayout::WrapAllRows);
    file->addRow(label3, edit1_);
    auto* rows = new QVBoxLayout;
    rows->addLayout(file);
    for (QLabel* count : {label5_, label1_, label2_, label4_})
        rows->addWidget(count);
    QDialogButtonBox* buttons =
        dialogButtons(*this, {{"OK", "Button1", QDialogButtonBox::AcceptRole}});
    buttons->setCenterButtons(true);
    layOutAboveButtons(*this, rows, buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    lockMainWindowWhileVisible(*this, mainWindow);
}

void TForm8::showEvent(QShowEvent* event) {
    // Filled before the base showEvent, so the dialog appears with this opening's values rather
    // than the last one's.
    const LevelInfoTexts texts = levelInfoTexts(current_);
    edit1_->setText(fromLocalText(texts.archivePath));
    label5_->setText(fromLocalText(texts.levelNumber));
    label1_->setText(fromLocalText(texts.freeStaticObjects));
    label2_->setText(fromLocalText(texts.freeMobileObjects));
    label4_->setText(fromLocalText(texts.activeMobileObjects));
    QDialog::showEvent(event);
}

} // namespace dm
