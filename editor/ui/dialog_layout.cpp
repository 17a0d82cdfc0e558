/*
 * Builds a dialog's button box with each button named, and installs a vertical layout that fixes
 * the dialog at the size its contents ask for.
 */
#include "dialog_layout.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace dm {

int widthOfCharacters(const QWidget& widget, int count) {
    // For example, at an average width of 7 pixels, a path box of 50 characters is 350 pixels
    // wide.
    return widget.fontMetrics().averageCharWidth() * count;
}

QDialogButtonBox* dialogButtons(QWidget& dialog, std::initializer_list<DialogButton> buttons,
                                Qt::Orientation orientation) {
    auto* box = new QDialogButtonBox(orientation, &dialog);
    QPushButton* first = nullptr;
    for (const DialogButton& button : buttons) {
        QPushButton* added = box->addButton(QString::fromLatin1(button.text), button.role);
        named(added, button.objectName);
        if (first == nullptr)
            first = added;
    }
    // `buttons` must not be empty, because the first button added is made the default.
    first->setDefault(true);
    return box;
}

void layOutAboveButtons(QDialog& dialog, QLayout* contents, QDialogButtonBox* buttons) {
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(contents);
    layout->addWidget(buttons);
    // SetFixedSize holds the dialog at its layout's size hint, which is recomputed when the
    // contents or the font change.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace dm
