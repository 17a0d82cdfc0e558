#pragma once
// The map area of the main window: the map picture with its two scroll bars, ScrollBar1 in Panel3
// right of it and ScrollBar2 in Panel2 below it, laid out in a grid so that the picture takes all
// the space the window gives the area. Each bar scrolls over 64 minus the whole tiles that fit.
// The wheel scrolls by whole tiles (with Shift sideways) and with Ctrl zooms about the pointer.
// The picture is drawn at the screen's device resolution, so tile edges stay sharp.
//
// What a press, a drag, a release or the pointer's position means is the window's business: the
// area reports them through MapPointerEvents in window client positions, the coordinates of the
// map clicks (the picture's top-left pixel lies at MapView::MapOrigin there).

#include "level/current_level.h"
#include "uicore/rgb_surface.h"
#include "view/map_view.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QFrame;
class QScrollBar;

namespace dm {

class MapPicture;

struct MapPointerEvents {
    std::function<void(Point client, bool shift)> pressed; // the left button
    std::function<void(Point client)> dragged;             // moved with the left button held
    std::function<void(Point client)> released;
    std::function<void()> escaped;                            // Escape while the button is held
    std::function<void(std::optional<Point> client)> hovered; // none: the pointer left the map
};

class MapArea : public QWidget {
  public:
    MapArea(MapView& view, RgbSurface& mapImage, const CurrentLevel& level, QWidget* parent);
    ~MapArea() override;

    void setPointerEvents(MapPointerEvents events) { events_ = std::move(events); }

    // Renders the whole map and shows it. (A size change redraws it only while a level is open:
    // until then the map shows the start picture.)
    void redraw();
    // Renders only these tiles' squares and shows them: a drag stroke's changes.
    void redrawTiles(const std::vector<Point>& tiles);

    // The listed tile sizes; each keeps the tile under `anchor` (a position on the picture, its
    // centre when none is given) where it is, as far as the scroll ranges allow.
    void zoomTo(int tileSize, std::optional<Point> anchor = std::nullopt);
    void zoomIn();
    void zoomOut();
    void actualSize();
    void fitLevel(); // the largest size at which all 64 x 64 tiles fit
    // Scrolls as little as needed to show map tile `tile` whole.
    void showTile(Point tile);
    // The outline of a rectangle of tiles being dragged (corners included); none hides it.
    void setOutline(std::optional<std::pair<Point, Point>> corners);

    void ScrollBar1Change();
    void ScrollBar2Change();

    QWidget& picture();
    QFrame& Panel3() { return *panel3_; }

  private:
    friend class MapPicture;
    void pictureResized();
    void wheelTurned(Point at, int steps, Qt::KeyboardModifiers modifiers);
    void applyScrollRanges();
    void render(const std::vector<Point>* onlyTiles);
    int deviceTileSize() const;

    MapView& view_;
    RgbSurface& mapImage_;
    const CurrentLevel& level_;
    MapPointerEvents events_;
    MapPicture* picture_;
    QFrame* panel3_;
    QScrollBar* scrollBar1_;
    QFrame* panel2_;
    QScrollBar* scrollBar2_;
};

} // namespace dm
