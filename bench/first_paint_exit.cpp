// Linked into each first-paint probe: ends the process once the first paint of a window is done.
// The exit status is 0 when the first window painted is a main window, 3 when it is a dialog (a
// start-up message the probe did not expect).

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace dm::bench {
namespace {

constexpr int kDialogFirst = 3;

class FirstPaintExit : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            const bool dialog = qobject_cast<QDialog*>(static_cast<QWidget*>(watched)->window());
            // Queued, so every widget of the window finishes its part of this paint first. The
            // process ends there: what is measured is the start up to the first paint, not the
            // teardown of the window.
            QTimer::singleShot(0, qApp, [dialog] { std::_Exit(dialog ? kDialogFirst : 0); });
        }
        return false;
    }

  private:
    bool seen_ = false;
};

// Runs as soon as the application object exists.
void installFirstPaintExit() {
    qApp->installEventFilter(new FirstPaintExit(qApp));
}

Q_COREAPP_STARTUP_FUNCTION(installFirstPaintExit)

} // namespace
} // namespace dm::bench
