#pragma once
// The check that a window lays itself out: every shown label, check box, radio button and push
// button at least as wide as its size hint (its text whole), every shown control inside the widget
// that holds it, and no two shown controls of one parent overlapping. Pending font changes and
// layout requests are carried out first, so a check right after a change sees the layout that
// follows it.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dm::test {
namespace layout_check {

inline std::string describe(const QWidget& control) {
    std::string text = control.metaObject()->className();
    if (!control.objectName().isEmpty())
        text += " " + control.objectName().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        text += " \"" + label->text().toStdString() + "\"";
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        text += " \"" + button->text().toStdString() + "\"";
    return text;
}

inline bool showsText(const QWidget& control) {
    return qobject_cast<const QLabel*>(&control) || qobject_cast<const QAbstractButton*>(&control);
}

inline std::vector<QWidget*> shownChildren(const QWidget& parent, const QWidget& window) {
    std::vector<QWidget*> shown;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisibleTo(&window))
            shown.push_back(child);
    return shown;
}

inline void expectLaidOutBelow(const QWidget& parent, const QWidget& window) {
    const std::vector<QWidget*> children = shownChildren(parent, window);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const QWidget& child = *children[i];
        if (showsText(child)) {
            EXPECT_GE(child.width(), child.sizeHint().width())
                << describe(child) << " is narrower than its text";
        }
        EXPECT_TRUE(parent.rect().contains(child.geometry()))
            << describe(child) << " reaches out of " << describe(parent);
        for (std::size_t j = i + 1; j < children.size(); ++j)
            EXPECT_FALSE(child.geometry().intersects(children[j]->geometry()))
                << describe(child) << " overlaps " << describe(*children[j]);
        expectLaidOutBelow(child, window);
    }
}

} // namespace layout_check

inline void expectLaidOut(QWidget& window) {
    // Font and style changes first, then the layout requests they post.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (window.layout())
        window.layout()->activate();
    SCOPED_TRACE(window.windowTitle().toStdString());
    layout_check::expectLaidOutBelow(window, window);
}

} // namespace dm::test
