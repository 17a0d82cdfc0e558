#include "first_paint_exit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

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
            // Queued, so every widget of the window finishes its part of this paint first.
            QTimer::singleShot(0, qApp,
                               [dialog] { QCoreApplication::exit(dialog ? kDialogFirst : 0); });
        }
        return false;
    }

  private:
    bool seen_ = false;
};

} // namespace

void installFirstPaintExit() {
    qApp->installEventFilter(new FirstPaintExit(qApp));
}

} // namespace dm::bench
