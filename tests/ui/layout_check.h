#pragma once
// Whether a shown window is laid out for its font: every visible label, check box, radio button
// and push button has at least the room its text asks for (its size hint; for a wrapped label the
// height its width needs) and lies inside its parent, and no two visible controls with the same
// parent overlap. Each fault is a test failure naming the control.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace dm::test {
namespace layout_check {

inline bool showsText(const QWidget& control) {
    return qobject_cast<const QLabel*>(&control) != nullptr ||
           qobject_cast<const QCheckBox*>(&control) != nullptr ||
           qobject_cast<const QRadioButton*>(&control) != nullptr ||
           qobject_cast<const QPushButton*>(&control) != nullptr;
}

inline std::string describe(const QWidget& control) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        text = button->text();
    return QStringLiteral("%1 \"%2\" (\"%3\") at %4,%5 %6x%7")
        .arg(QString::fromLatin1(control.metaObject()->className()), control.objectName(), text)
        .arg(control.x())
        .arg(control.y())
        .arg(control.width())
        .arg(control.height())
        .toStdString();
}

// The room the control's text needs.
inline QSize neededSize(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label != nullptr && label->wordWrap())
        return {0, label->heightForWidth(label->width())};
    return control.sizeHint();
}

// Qt's own parts of a compound widget (viewports, scroll bar holders) lie where their owner puts
// them.
inline bool isToolkitPart(const QWidget& widget) {
    return widget.objectName().startsWith(QStringLiteral("qt_"));
}

inline void expectRoomForText(const QWidget& control) {
    const QSize needed = neededSize(control);
    EXPECT_TRUE(control.width() >= needed.width() && control.height() >= needed.height())
        << describe(control) << " needs " << needed.width() << "x" << needed.height();
    const QWidget* parent = control.parentWidget();
    EXPECT_TRUE(parent->rect().contains(control.geometry()))
        << describe(control) << " reaches outside its parent " << describe(*parent);
}

inline void expectNoOverlap(const QList<QWidget*>& controls) {
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls[i]->parentWidget() == controls[j]->parentWidget()) {
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << describe(*controls[i]) << " overlaps " << describe(*controls[j]);
            }
}

} // namespace layout_check

// `window` is shown (a window, or a part of one); its pending layout requests are handled first.
// The windows it owns, such as its dialogs, are left to checks of their own.
inline void expectLaidOut(QWidget& window) {
    QApplication::processEvents();
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!window.isAncestorOf(widget) || !widget->isVisible() ||
            layout_check::isToolkitPart(*widget))
            continue;
        controls.push_back(widget);
        if (layout_check::showsText(*widget))
            layout_check::expectRoomForText(*widget);
    }
    layout_check::expectNoOverlap(controls);
}

} // namespace dm::test
