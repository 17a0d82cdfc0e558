/*
 * Builds the About dialog: a bold, enlarged title and a version line, centred above one centred OK
 * button that accepts the dialog, with the main window locked while it is visible.
 */
#include "about_dialog.h"

#include "ui/dialog_layout.h"
#include "ui/window_lock.h"
#include "startup/version.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace dm {

TForm7::TForm7(QWidget& mainWindow) : QDialog(&mainWindow) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("About"));
    auto* title = new QLabel(QString::fromLatin1(kEditorTitle), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title grows to 1.4 times the label's default point size, so 10 pt becomes 14 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    auto* version =
        new QLabel(QStringLiteral("Version: ") + QString::fromLatin1(kEditorVersion), this);
    version->setAlignment(Qt::AlignCenter);
    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(version);
    // Half a line of the enlarged title font separates the texts from the button.
    texts->addSpacing(title->fontMetrics().height() / 2);
    QDialogButtonBox* buttons =
        dialogButtons(*this, {{"OK", "Button1", QDialogButtonBox::AcceptRole}});
    buttons->setCenterButtons(true);
    layOutAboveButtons(*this, texts, buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    lockMainWindowWhileVisible(*this, mainWindow);
}

} // namespace dm
