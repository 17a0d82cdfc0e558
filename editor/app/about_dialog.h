#pragma once
// The About dialog: the editor's name and version.

#include <QDialog>

namespace dm {

class TForm7 : public QDialog {
  public:
    explicit TForm7(QWidget& mainWindow);
};

} // namespace dm
