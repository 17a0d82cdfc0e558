#pragma once
// A left mouse button pressed, or clicked, at a position of a widget, as the window system delivers
// it. The mouse is the test's own: the toolkit's shared one would outlive the test application.

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

namespace dm::test {

inline void sendLeftButton(QWidget& widget, QPoint at, QEvent::Type type) {
    const QPointingDevice mouse(QStringLiteral("test mouse"), 1, QInputDevice::DeviceType::Mouse,
                                QPointingDevice::PointerType::Generic,
                                QInputDevice::Capability::Position, 1, 3);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier,
                      &mouse);
    QApplication::sendEvent(&widget, &event);
}

inline void leftPress(QWidget& widget, QPoint at) {
    sendLeftButton(widget, at, QEvent::MouseButtonPress);
}

inline void leftClick(QWidget& widget, QPoint at) {
    sendLeftButton(widget, at, QEvent::MouseButtonPress);
    sendLeftButton(widget, at, QEvent::MouseButtonRelease);
}

} // namespace dm::test
