#include "window_lock.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>

namespace dm {
namespace {

class MainWindowLock : public QObject {
  public:
    MainWindowLock(QDialog& dialog, QWidget& mainWindow)
        : QObject(&dialog), dialog_(&dialog), mainWindow_(&mainWindow) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && mainWindow_) {
            if (event->type() == QEvent::Show) {
                mainWindow_->setEnabled(false);
                // A dialog is a window of its own, so it may stay enabled over a disabled owner.
                dialog_->setEnabled(true);
            } else if (event->type() == QEvent::Hide) {
                mainWindow_->setEnabled(true);
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QDialog* dialog_;
    QPointer<QWidget> mainWindow_;
};

} // namespace

void lockMainWindowWhileVisible(QDialog& dialog, QWidget& mainWindow) {
    dialog.installEventFilter(new MainWindowLock(dialog, mainWindow));
}

} // namespace dm
