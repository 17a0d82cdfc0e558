#pragma once
// Where the trap and misc-object dialogs place their controls: the kind list on top, then rows of
// a label, an input (an edit, or a list in exactly its place) and a check box or radio button,
// each row tall enough for either input, then the buttons.

#include <QRect>
#include <QSize>

#include <cstddef>

namespace dm {

class DialogRows {
  public:
    explicit DialogRows(std::size_t rowCount) : rowCount_(static_cast<int>(rowCount)) {}

    QRect kindList() const {
        return {kMargin, kMargin, kInputLeft + kInputWidth - kMargin, kHeight};
    }
    QRect label(std::size_t row) const { return {kMargin, top(row), kLabelWidth, kHeight}; }
    QRect input(std::size_t row) const { return {kInputLeft, top(row), kInputWidth, kHeight}; }
    QRect toggle(std::size_t row) const { return {kToggleLeft, top(row), kToggleWidth, kHeight}; }
    QRect okButton() const {
        return {width() / 2 - kButtonWidth - 6, buttonTop(), kButtonWidth, 25};
    }
    QRect cancelButton() const { return {width() / 2 + 6, buttonTop(), kButtonWidth, 25}; }
    QSize size() const { return {width(), buttonTop() + 25 + kMargin}; }

  private:
    static constexpr int kMargin = 12;
    static constexpr int kHeight = 24;
    static constexpr int kPitch = 32;
    static constexpr int kLabelWidth = 140;
    static constexpr int kInputLeft = kMargin + kLabelWidth + 8;
    static constexpr int kInputWidth = 190;
    static constexpr int kToggleLeft = kInputLeft + kInputWidth + 12;
    static constexpr int kToggleWidth = 150;
    static constexpr int kButtonWidth = 75;

    static int width() { return kToggleLeft + kToggleWidth + kMargin; }
    static int top(std::size_t row) { return kMargin + kPitch + kPitch * static_cast<int>(row); }
    int buttonTop() const { return kMargin + kPitch * (rowCount_ + 1) + 12; }

    int rowCount_;
};

} // namespace dm
