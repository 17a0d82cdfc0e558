/*
 * Builds the fixed-size About box. It shows the editor's title in a larger bold font, the version,
 * and an OK button that accepts the dialog.
 */
#include "about_dialog.h"

#include "ui/window_lock.h"
#include "version.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace dm {

// The labels and button are created with this dialog as their parent, and the dialog with the main
// window as its parent.
TForm7::TForm7(QWidget& mainWindow) : QDialog(&mainWindow) {
    setWindowTitle(QStringLiteral("About"));
    auto* title = new QLabel(QString::fromLatin1(kEditorTitle), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // Scales the label's own font by 1.4 rather than setting an absolute size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(10, 24, 260, 30);
    auto* version =
        new QLabel(QStringLiteral("Version: ") + QString::fromLatin1(kEditorVersion), this);
    version->setAlignment(Qt::AlignCenter);
    version->setGeometry(10, 60, 260, 20);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(102, 100, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(280, 140);
    lockMainWindowWhileVisible(*this, mainWindow);
}

} // namespace dm
