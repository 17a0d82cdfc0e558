/*
 * The Settings dialog for the texture file path. The box is loaded from the session when shown,
 * and Browse fills it from a file chooser. OK stores the path in the session and reloads the game
 * graphics. Cancel puts the stored path back. The main window is locked while the dialog is
 * visible.
 */
#include "settings_dialog.h"

#include "ui/text_conversion.h"
#include "ui/window_lock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dm {
namespace {

constexpr const char* TextureFileFilter = "Nethra2 Texture File: (T64.TR)|t64.tr";

} // namespace

TForm6::TForm6(EditorSession& session, Prompts& prompts, QWidget& mainWindow)
    : QDialog(&mainWindow), session_(session), prompts_(prompts),
      label1_(new QLabel(QStringLiteral("Path to Nethra2 Textures::"), this)),
      edit1_(new QLineEdit(this)), button1_(new QPushButton(QStringLiteral("Browse"), this)),
      button2_(new QPushButton(QStringLiteral("OK"), this)),
      button3_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("Settings"));
    label1_->setGeometry(12, 12, 300, 18);
    edit1_->setGeometry(12, 34, 330, 24);
    button1_->setGeometry(350, 34, 75, 25);
    button2_->setGeometry(266, 76, 75, 25);
    button3_->setGeometry(350, 76, 75, 25);
    button2_->setDefault(true);
    setFixedSize(437, 113);
    connect(button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(button2_, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(button3_, &QPushButton::clicked, this, [this] { Button3Click(); });
    lockMainWindowWhileVisible(*this, mainWindow);
}

void TForm6::showEvent(QShowEvent* event) {
    edit1_->setText(fromLocalText(session_.Paths.TexturePath));
    QDialog::showEvent(event);
}

void TForm6::Button1Click() {
    const std::string current = toLocalText(edit1_->text());
    // The chooser starts in the directory that dataDirectory derives from the typed text. A
    // cancelled chooser leaves the box unchanged.
    const auto chosen = prompts_.chooseFileToOpen(TextureFileFilter, dataDirectory(current));
    if (chosen)
        edit1_->setText(fromLocalText(*chosen));
}

void TForm6::Button2Click() {
    // The path is stored before loadGameGraphics, which is given the session. The dialog is
    // accepted however loading went.
    session_.Paths.TexturePath = toLocalText(edit1_->text());
    loadGameGraphics(session_, prompts_);
    accept();
}

void TForm6::Button3Click() {
    reject();
}

// Overriding QDialog's virtual reject makes Escape discard typed text too, not only the Cancel
// button.
void TForm6::reject() {
    edit1_->setText(fromLocalText(session_.Paths.TexturePath));
    QDialog::reject();
}

} // namespace dm
