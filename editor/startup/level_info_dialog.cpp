/*
 * The Level Info dialog has a read-only path box with four count labels below it. They are filled
 * from levelInfoTexts each time the dialog is shown, so a reopened dialog reflects edits made
 * since. The main window stays locked while the dialog is visible.
 */
#include "level_info_dialog.h"

#include "level_info.h"
#include "ui/text_conversion.h"
#include "ui/window_lock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dm {

TForm8::TForm8(const CurrentLevel& current, QWidget& mainWindow)
    : QDialog(&mainWindow), current_(current), edit1_(new QLineEdit(this)),
      label5_(new QLabel(this)), label1_(new QLabel(this)), label2_(new QLabel(this)),
      label4_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Level Info"));
    auto* label3 = new QLabel(QStringLiteral("Current LevFile:"), this);
    label3->setGeometry(12, 12, 336, 18);
    edit1_->setGeometry(12, 32, 336, 24);
    edit1_->setReadOnly(true);
    int top = 68;
    // The four labels are stacked 24 pixels apart from y 68. After the loop top is 164, so the
    // button sits at 172 and the dialog is 210 high.
    for (QLabel* count : {label5_, label1_, label2_, label4_}) {
        count->setGeometry(12, top, 336, 18);
        top += 24;
    }
    auto* button1 = new QPushButton(QStringLiteral("OK"), this);
    button1->setGeometry(142, top + 8, 75, 25);
    button1->setDefault(true);
    connect(button1, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(360, top + 46);
    lockMainWindowWhileVisible(*this, mainWindow);
}

void TForm8::showEvent(QShowEvent* event) {
    // The texts are read at show time rather than in the constructor, so they follow the level as
    // it is now.
    const LevelInfoTexts texts = levelInfoTexts(current_);
    edit1_->setText(fromLocalText(texts.archivePath));
    label5_->setText(fromLocalText(texts.levelNumber));
    label1_->setText(fromLocalText(texts.freeStaticObjects));
    label2_->setText(fromLocalText(texts.freeMobileObjects));
    label4_->setText(fromLocalText(texts.activeMobileObjects));
    QDialog::showEvent(event);
}

} // namespace dm
