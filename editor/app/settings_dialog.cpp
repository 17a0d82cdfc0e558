/*
 * Settings dialog that edits session_.Paths.TexturePath through one text field. The field is
 * refilled from the session each time the dialog shows and again on Cancel or close, so an edit
 * that was not confirmed never reaches the session. Only OK writes the field back, then reloads
 * the game graphics before closing.
 */
#include "settings_dialog.h"

#include "ui/dialog_layout.h"
#include "ui/text_conversion.h"
#include "ui/window_lock.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dm {
namespace {

constexpr const char* TextureFileFilter = "Nethra2 Texture File: (T64.TR)|t64.tr";

} // namespace

TForm6::TForm6(EditorSession& session, Prompts& prompts, QWidget& mainWindow)
    : QDialog(&mainWindow), session_(session), prompts_(prompts),
      edit1_(named(new QLineEdit(this), "Edit1")) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Settings"));
    auto* label1 = named(new QLabel(QStringLiteral("Path to Nethra2 Textures::"), this), "Label1");
    auto* button1 = named(new QPushButton(QStringLiteral("Browse"), this), "Button1");
    button1->setAutoDefault(false); // Enter in the field means OK, not Browse
    edit1_->setMinimumWidth(widthOfCharacters(*edit1_, kPathBoxCharacters));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(edit1_);
    pathRow->addWidget(button1);
    auto* rows = new QFormLayout;
    rows->setRowWrapPolicy(QFormLayout::WrapAllRows);
    rows->addRow(label1, pathRow);
    QDialogButtonBox* buttons =
        dialogButtons(*this, {{"OK", "Button2", QDialogButtonBox::AcceptRole},
                              {"Cancel", "Button3", QDialogButtonBox::RejectRole}});
    layOutAboveButtons(*this, rows, buttons);

    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Button2Click(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { Button3Click(); });
    lockMainWindowWhileVisible(*this, mainWindow);
}

void TForm6::showEvent(QShowEvent* event) {
    // Refilled on every show, so the field always starts from the session's current path, not from
    // text left by an earlier visit.
    edit1_->setText(fromLocalText(session_.Paths.TexturePath));
    QDialog::showEvent(event);
}

void TForm6::Button1Click() {
    const std::string current = toLocalText(edit1_->text());
    // The browser starts from the directory of the text typed now, not of the stored path; a
    // cancelled browse leaves the field as it was.
    const auto chosen = prompts_.chooseFileToOpen(TextureFileFilter, dataDirectory(current));
    if (chosen)
        edit1_->setText(fromLocalText(*chosen));
}

void TForm6::Button2Click() {
    // Stored before the reload so that loadGameGraphics, which is given the session, works with
    // the new path.
    session_.Paths.TexturePath = toLocalText(edit1_->text());
    loadGameGraphics(session_, prompts_);
    // The dialog closes whatever the reload reports; any error is left to loadGameGraphics and the
    // prompts.
    accept();
}

void TForm6::Button3Click() {
    reject();
}

// Cancel, Escape and the close box all end here, so each of them throws away the unconfirmed text.
void TForm6::reject() {
    edit1_->setText(fromLocalText(session_.Paths.TexturePath));
    QDialog::reject();
}

} // namespace dm
