/*
 * Implements the picture strip control: a widget of fixed size that paints the strip image only
 * when the render callback reports that the mode has a strip.
 */
#include "strip_area.h"

#include "ui/surface_image.h"
#include "view/window_paint.h"

#include <QMouseEvent>
#include <QPainter>

namespace dm {

StripArea::StripArea(const RgbSurface& strip, Events events, QWidget* parent)
    : QWidget(parent), strip_(strip), events_(std::move(events)) {
    setObjectName(QStringLiteral("PictureStrip"));
    // The fixed size stops the layout from stretching the control, so widget pixel (x, y) is
    // always image pixel (x, y).
    setFixedSize(kStripWidth, kStripHeight);
}

void StripArea::paintEvent(QPaintEvent*) {
    if (events_.render())
        QPainter(this).drawImage(0, 0, surfaceImage(strip_));
}

void StripArea::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    events_.pressed({kStripPosition.x + at.x(), kStripPosition.y + at.y()});
}

} // namespace dm
