#pragma once
// The main window's progress panel for the object list check: Panel1 with ProgressBar1, centred
// in the window's client area and hidden until a check runs.

#include <QFrame>

class QProgressBar;

namespace dm {

class CheckProgressPanel : public QFrame {
  public:
    explicit CheckProgressPanel(QWidget& clientArea);

    // Shown at position 0 in the middle of the client area, drawn at once.
    void start();
    // The bar at `percent`, drawn at once: the window's events wait until the check ends.
    void setPosition(int percent);

  private:
    QProgressBar* progressBar1_;
};

} // namespace dm
