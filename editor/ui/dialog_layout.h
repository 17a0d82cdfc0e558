#pragma once
// What every dialog is laid out with: controls named as its handlers and tests know them, boxes
// sized in characters of their font, the buttons in the platform's order with Enter on the first,
// and the dialog kept at the size its controls need at its font.

#include <QDialogButtonBox>
#include <QString>

#include <initializer_list>
#include <utility>

class QDialog;
class QLayout;
class QWidget;

namespace dm {

// A control's text written as Latin-1 characters; other arguments pass unchanged.
inline QString asText(const char* text) {
    return QString::fromLatin1(text);
}
template <typename Argument> Argument&& asText(Argument&& argument) {
    return std::forward<Argument>(argument);
}

template <class Control> Control* named(Control* control, const char* objectName) {
    control->setObjectName(QString::fromLatin1(objectName));
    return control;
}

// A new control of `parent`, made from `arguments` (a text given as Latin-1 characters), and named.
template <class Control, typename... Arguments>
Control* namedChild(QWidget& parent, const char* objectName, Arguments&&... arguments) {
    return named(new Control(asText(std::forward<Arguments>(arguments))..., &parent), objectName);
}

// The width of `count` average characters in the widget's font.
int widthOfCharacters(const QWidget& widget, int count);
// The width in characters of a box that shows a file's path.
inline constexpr int kPathBoxCharacters = 50;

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
