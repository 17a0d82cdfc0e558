#pragma once
// The Level Info dialog: the archive of the current level, its number, and the free and active
// object counts, read from the level each time the dialog is shown. The main window stays
// disabled while it is up.

#include "level/current_level.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace dm {

class TForm8 : public QDialog {
  public:
    TForm8(const CurrentLevel& current, QWidget& mainWindow);

  protected:
    void showEvent(QShowEvent* event) override; // FormActivate

  private:
    const CurrentLevel& current_;
    QLineEdit* edit1_;
    QLabel* label5_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label4_;
};

} // namespace dm
