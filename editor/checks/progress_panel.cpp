#include "progress_panel.h"

#include <QProgressBar>

namespace dm {
namespace {

constexpr int kPanelWidth = 240;
constexpr int kPanelHeight = 44;

} // namespace

CheckProgressPanel::CheckProgressPanel(QWidget& clientArea)
    : QFrame(&clientArea), progressBar1_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setRange(0, 100);
    progressBar1_->setTextVisible(false);
    progressBar1_->setGeometry(12, 12, kPanelWidth - 24, kPanelHeight - 24);
    resize(kPanelWidth, kPanelHeight);
    hide();
}

void CheckProgressPanel::start() {
    const QWidget& area = *parentWidget();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
    show();
    raise();
    progressBar1_->setValue(0);
    repaint();
}

void CheckProgressPanel::setPosition(int percent) {
    progressBar1_->setValue(percent);
    progressBar1_->repaint();
}

} // namespace dm
