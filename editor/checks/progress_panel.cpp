/*
 * Builds a raised panel holding a 0–100 bar without text, and keeps it hidden until start centres
 * it over its parent and shows it at 0. setPosition then moves the bar. Both repaint at once,
 * because the check runs without letting the window's events through.
 */
#include "progress_panel.h"

#include <QPalette>
#include <QProgressBar>
#include <QVBoxLayout>

namespace dm {
namespace {

constexpr int kBarWidth = 216;
constexpr int kMargin = 12;

// The panel shows while the main window is disabled; it keeps the colours of an enabled one.
void keepEnabledColours(QWidget& widget) {
    QPalette colours = widget.palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto which = static_cast<QPalette::ColorRole>(role);
        // Each role's Disabled colour is set to its Active colour, so the panel does not look
        // greyed while the main window is disabled.
        colours.setColor(QPalette::Disabled, which, colours.color(QPalette::Active, which));
    }
    widget.setPalette(colours);
}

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
    progressBar1_->setMinimumWidth(kBarWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(progressBar1_);
    keepEnabledColours(*this);
    hide();
}

void CheckProgressPanel::start() {
    const QWidget& area = *parentWidget();
    adjustSize();
    // adjustSize has to come first, so that width() and height() are the panel's final size when
    // it is centred.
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
