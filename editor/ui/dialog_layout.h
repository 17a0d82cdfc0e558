#pragma once
// What every dialog is laid out with: controls named as its handlers and tests know them, boxes
// sized in characters of their font, the buttons in the platform's order with Enter on the first,
// and the dialog kept at the size its controls need at its font.

#include <QDialogButtonBox>
#include <QString>

#include <initializer_list>

class QDialog;
class QLayout;
class QWidget;

namespace dm {

template <class Control> Control* named(Control* control, const char* objectName) {
    control->setObjectName(QString::fromLatin1(objectName));
    return control;
}

// The width of `count` average characters in the widget's font.
int widthOfCharacters(const QWidget& widget, int count);

struct DialogButton {
    const char* text; // shown exactly so, without a mnemonic
    const char* objectName;
    QDialogButtonBox::ButtonRole role;
};

// The buttons, each named; the first is the default button, which Enter presses. Escape closes
// the dialog as its close box does.
QDialogButtonBox* dialogButtons(QWidget& dialog, std::initializer_list<DialogButton> buttons,
                                Qt::Orientation orientation = Qt::Horizontal);

// The dialog's layout: `contents` above `buttons`, the dialog fixed at the size they need.
void layOutAboveButtons(QDialog& dialog, QLayout* contents, QDialogButtonBox* buttons);

} // namespace dm
