/*
 * Each sizeHint call takes the width from the current font and the height from QLineEdit; the
 * fixed size policy keeps layouts from stretching the box.
 */
#include "ui/number_box.h"

#include "ui/dialog_layout.h"

namespace dm {

NumberBox::NumberBox(int characters, QWidget* parent) : QLineEdit(parent), characters_(characters) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize NumberBox::sizeHint() const {
    return {widthOfCharacters(*this, characters_), QLineEdit::sizeHint().height()};
}

} // namespace dm
