#pragma once
// The picture strip of the Textures and Doors modes as a control of its own: it shows the strip
// image at its pixel size, drawn afresh at each paint in those modes, and reports a press as the
// window position the strip's clicks are measured in (its top-left pixel at kStripPosition).

#include "uicore/rgb_surface.h"

#include <QWidget>

#include <functional>

namespace dm {

class StripArea : public QWidget {
  public:
    struct Events {
        std::function<bool()> render; // draws the strip of the mode; false: the mode shows none
        std::function<void(Point client)> pressed;
    };

    StripArea(const RgbSurface& strip, Events events, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    const RgbSurface& strip_;
    Events events_;
};

} // namespace dm
