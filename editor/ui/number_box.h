#pragma once
// A text box as wide as a given number of characters of its font, now and after the font changes
// (a fixed pixel width would keep the width of the font it was made with).

#include <QLineEdit>

namespace dm {

class NumberBox : public QLineEdit {
  public:
    NumberBox(int characters, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  private:
    int characters_;
};

} // namespace dm
