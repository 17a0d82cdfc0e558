/*
 * Each prompt is a modal box or dialog over parent_, with text converted between local strings and
 * QString in both directions. Messages and the save question use the application's name as their
 * title. The two file choices share runFileDialog and differ only in accept mode. Every
 * cancellation becomes std::nullopt or SaveChoice::Cancel.
 */
#include "qt_prompts.h"

#include "uicore/file_filter.h"
#include "text_conversion.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace dm {
namespace {

std::optional<std::string> runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                         const std::string& filter,
                                         const std::string& startDirectory) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // Opening accepts only an existing file; saving accepts any name, including one that does not
    // exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Save As writes a level into an existing archive, so choosing one is not a replacement.
    dialog.setOptions(QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite);
    QStringList nameFilters;
    // Each entry toolkitNameFilters yields becomes one choice in the dialog's filter list.
    for (const std::string& nameFilter : toolkitNameFilters(filter))
        nameFilters << fromLocalText(nameFilter);
    dialog.setNameFilters(nameFilters);
    if (!startDirectory.empty())
        dialog.setDirectory(fromLocalText(startDirectory));
    // Cancelling, or accepting with no file selected, gives nullopt; otherwise only the first
    // selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return toLocalText(dialog.selectedFiles().constFirst());
}

} // namespace

void QtPrompts::showMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), fromLocalText(text),
                    QMessageBox::Ok, parent_);
    box.exec();
}

void QtPrompts::showError(const std::string& text) {
    // Unlike showMessage, the title is always "Error" and a warning icon is shown.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"), fromLocalText(text),
                    QMessageBox::Ok, parent_);
    box.exec();
}

SaveChoice QtPrompts::askToSaveChanges(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), fromLocalText(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    // The platform's own wording of Discard varies ("Close without Saving"); keep it plain.
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Discard"));
    // Enter chooses Save and Escape chooses Cancel. Any other result of exec falls to Cancel in
    // the switch below.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

std::optional<std::string> QtPrompts::askText(const std::string& caption, const std::string& prompt,
                                              const std::string& initialText) {
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(parent_, fromLocalText(caption), fromLocalText(prompt),
                              QLineEdit::Normal, fromLocalText(initialText), &accepted);
    // Only cancelling gives nullopt; an accepted empty answer comes back as an empty string.
    if (!accepted)
        return std::nullopt;
    return toLocalText(answer);
}

std::optional<std::string> QtPrompts::chooseFileToOpen(const std::string& filter,
                                                       const std::string& startDirectory) {
    return runFileDialog(parent_, QFileDialog::AcceptOpen, filter, startDirectory);
}

std::optional<std::string> QtPrompts::chooseFileToSave(const std::string& filter,
                                                       const std::string& startDirectory) {
    return runFileDialog(parent_, QFileDialog::AcceptSave, filter, startDirectory);
}

} // namespace dm
