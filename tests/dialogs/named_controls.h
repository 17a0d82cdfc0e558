#pragma once
// The controls of a window, found by the object names its form gives them (Edit1, ComboBox2,
// Button1 ...). A control that is not there fails the test with its name.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace dm::test {

template <class Control> Control& named(const QWidget& window, const std::string& name) {
    auto* control = window.findChild<Control*>(QString::fromStdString(name));
    if (!control)
        throw std::runtime_error(std::string("no ") + Control::staticMetaObject.className() +
                                 " named " + name + " in " + window.windowTitle().toStdString());
    return *control;
}

// label(dialog, "Label1"), edit(dialog, "Edit1") and so on: the control of that kind and name.
template <class Control> struct NamedControl {
    Control& operator()(const QWidget& window, const std::string& name) const {
        return named<Control>(window, name);
    }
};
inline constexpr NamedControl<QLabel> label;
inline constexpr NamedControl<QLineEdit> edit;
inline constexpr NamedControl<QComboBox> comboBox;
inline constexpr NamedControl<QListWidget> listBox;
inline constexpr NamedControl<QCheckBox> checkBox;
inline constexpr NamedControl<QRadioButton> radioButton;
inline constexpr NamedControl<QPushButton> button;

// Whether the control is shown when its window is.
inline bool shown(const QWidget& control) {
    return control.isVisibleTo(control.window());
}

} // namespace dm::test
