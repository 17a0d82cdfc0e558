#include "object_record_dialog.h"

#include "common/whole_number_text.h"
#include "ui/text_conversion.h"
#include "ui/window_lock.h"

#include <QComboBox>
#include <QShowEvent>

namespace dm {

ObjectRecordDialog::ObjectRecordDialog(const QString& caption, Prompts& prompts,
                                       QWidget& mainWindow)
    : QDialog(&mainWindow), prompts_(prompts) {
    setWindowTitle(caption);
    lockMainWindowWhileVisible(*this, mainWindow);
}

void ObjectRecordDialog::openFor(LevelBlock& level, ObjectIndex index) {
    if (level.objectRecord(index).empty())
        return;
    level_ = &level;
    index_ = index;
    show();
}

void ObjectRecordDialog::showEvent(QShowEvent* event) {
    // Shown again by the window system (restored, say): the user's entries stay.
    if (hasRecord() && !event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}

void ObjectRecordDialog::closeUnlessRefused(const std::optional<std::string>& refusedText) {
    if (refusedText)
        prompts_.showMessage(notAWholeNumberMessage(*refusedText));
    else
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
    list.setCurrentIndex(value >= 0 && value < list.count() ? value : -1);
}

} // namespace dm
