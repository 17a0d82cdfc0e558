#pragma once
// The colour of dialog faces, which fills the picture places that show nothing.

#include "uicore/rgb_surface.h"

#include <QPalette>
#include <QWidget>

namespace dm {

inline Rgb buttonFace(const QWidget& widget) {
    const QColor colour = widget.palette().color(QPalette::Button);
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

} // namespace dm
