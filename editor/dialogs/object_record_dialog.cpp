/*
 * Base of the object record dialogs: it keeps the level's edit door, the edit kind and the index
 * of the opened record. openFor remembers the index and shows the dialog, and showEvent then calls
 * FormActivate. writeAndClose runs the dialog's write as one edit through the door and closes only
 * when nothing was refused.
 */
#include "object_record_dialog.h"

#include "history/level_edit_door.h"
#include "ui/text_conversion.h"
#include "ui/window_lock.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace dm {

ObjectRecordDialog::ObjectRecordDialog(const QString& caption, LevelEditDoor& door, EditKind kind,
                                       Prompts& prompts, QWidget& mainWindow)
    : QDialog(&mainWindow), door_(door), kind_(kind), prompts_(prompts) {
    setWindowTitle(caption);
    lockMainWindowWhileVisible(*this, mainWindow);
}

void ObjectRecordDialog::openFor(ObjectIndex index) {
    // Returns before touching index_, so a failed opening leaves the previous record in place.
    if (door_.level().levelBlock.objectRecord(index).empty())
        return;
    opened_ = true;
    index_ = index;
    show();
}

const LevelBlock& ObjectRecordDialog::level() const {
    return door_.level().levelBlock;
}

void ObjectRecordDialog::showEvent(QShowEvent* event) {
    // Shown again by the window system (restored, say): the user's entries stay.
    if (hasRecord() && !event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}

void ObjectRecordDialog::layOut(QLayout* rows, const Buttons& buttons) {
    auto* box = new QDialogButtonBox(this);
    QPushButton* ok = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = box->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QString::fromLatin1(buttons.okName));
    cancel->setObjectName(QString::fromLatin1(buttons.cancelName));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, buttons.ok);
    connect(cancel, &QPushButton::clicked, this, buttons.cancel);

    // Installs the layout on the dialog itself, with the rows above the button box.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addWidget(box);
}

void ObjectRecordDialog::writeAndClose(const RecordWrite& write) {
    // Without a record, OK only closes.
    if (hasRecord()) {
        // The write's refusal comes back as the edit's result.
        const std::optional<std::string> refusal = door_.edit(
            kind_, [&](CurrentLevel& current) { return write(current.levelBlock, index_); });
        if (refusal) {
            prompts_.showMessage(*refusal);
            return;
        }
    }
    accept();
}

std::optional<int> ObjectRecordDialog::chosenLine(const QComboBox& list) {
    const int line = list.currentIndex();
    return line >= 0 ? std::optional<int>(line) : std::nullopt;
}

void ObjectRecordDialog::showLines(QComboBox& list, const std::vector<std::string>& lines,
                                   int value) {
    list.clear();
    for (const std::string& line : lines)
        list.addItem(fromGameText(line));
    // For example, a value of 300 on 256 lines, or any negative value, selects no line.
    list.setCurrentIndex(value >= 0 && value < list.count() ? value : -1);
}

} // namespace dm
