/*
 * MapArea lays out the picture and two scroll bars. MapPicture forwards Qt events to it: mouse
 * presses, moves and releases go to the MapPointerEvents callbacks in client positions, resizes go
 * to pictureResized, and wheel turns go to wheelTurned. Scroll and tile size live in the shared
 * MapView, which the bar handlers and zoomTo write. Rendering fills mapImage_ at the device tile
 * size, and painting scales it back to logical pixels. Every zoom goes through zoomTo, which sets
 * TileSize, places the bars with their signals blocked, then calls pictureResized to resize and
 * redraw.
 */
#include "map_area.h"

#include "view/map_renderer.h"
#include "surface/map_scroll.h"
#include "surface/zoom.h"
#include "ui/surface_image.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace dm {
namespace {

// Each frame is fixed to this width or height across, so the grid leaves the rest to the picture.
constexpr int kScrollBarThickness = 17;
constexpr int kWheelNotch = 120; // angle delta of one notch, in eighths of a degree

// toPoint rounds each coordinate to the nearest integer.
Point pointOf(const QPointF& at) {
    const QPoint whole = at.toPoint();
    return {whole.x(), whole.y()};
}

// A bar in a frame of its own, the frame given the bar's thickness across.
QScrollBar* framedBar(QFrame*& frame, Qt::Orientation orientation, QWidget* parent) {
    // The frame is handed back through the reference. The Qt parent owns frame, bar and layout.
    frame = new QFrame(parent);
    auto* bar = new QScrollBar(orientation, frame);
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    if (orientation == Qt::Vertical)
        frame->setFixedWidth(kScrollBarThickness);
    else
        frame->setFixedHeight(kScrollBarThickness);
    return bar;
}

// The old picture's pixels at the top-left of a surface of the new size, black elsewhere: tiles
// that draw nothing keep what was shown there, as they do on every redraw.
RgbSurface resized(const RgbSurface& old, int width, int height) {
    RgbSurface surface(width, height);
    const auto words = old.words();
    // Copies min(height, old height) rows of min(width, old width) words each, taken at y *
    // old.width. For example, a 100 × 80 image resized to 120 × 60 keeps 60 rows of 100 pixels.
    for (int y = 0; y < std::min(height, old.height()); ++y)
        surface.setRowWords(y, words.subspan(static_cast<std::size_t>(y) *
                                                 static_cast<std::size_t>(old.width()),
                                             static_cast<std::size_t>(
                                                 std::min(width, old.width()))));
    return surface;
}

} // namespace

// The picture itself: paints the map image, reports the pointer, turns the wheel into scrolls and
// zooms.
class MapPicture : public QWidget {
  public:
    explicit MapPicture(MapArea& area) : QWidget(&area), area_(area) {
        setMouseTracking(true); // the hover read-out follows the pointer without a button
        // A click on the map takes the keyboard from the side panel's boxes, so Ctrl+Z after a
        // click undoes the level's edit rather than the text of a box.
        setFocusPolicy(Qt::ClickFocus);
        // Ignored lets the grid give the picture all the space that is left, whatever its size
        // hint.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // pictureResized rounds the image size up, so the image covers every pixel. Qt need not
        // erase the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Tile corners set through setOutline. Empty means no outline.
    std::optional<std::pair<Point, Point>> outline;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QImage image = surfaceImage(area_.mapImage_);
        // The image is in device pixels. Setting this ratio makes Qt draw it at logical size: with
        // TileSize 8 and device tile size 12, the ratio is 1.5 and each 12-pixel tile fills 8
        // logical pixels.
        image.setDevicePixelRatio(static_cast<double>(area_.deviceTileSize()) /
                                  area_.view_.TileSize);
        painter.drawImage(QPointF(0, 0), image);
        if (outline)
            drawOutline(painter);
    }

    void resizeEvent(QResizeEvent*) override { area_.pictureResized(); }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        // held_ records that a left press began here. Drag and release are reported only while it
        // is set.
        held_ = true;
        if (area_.events_.pressed)
            area_.events_.pressed(client(event->position()),
                                  event->modifiers().testFlag(Qt::ShiftModifier));
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const Point at = client(event->position());
        // A drag is reported before the hover for the same move.
        if (held_ && area_.events_.dragged)
            area_.events_.dragged(at);
        if (area_.events_.hovered)
            area_.events_.hovered(at);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // A release is ignored when Escape already cancelled the press, or when the press began
        // elsewhere.
        if (event->button() != Qt::LeftButton || !held_)
            return;
        held_ = false;
        if (area_.events_.released)
            area_.events_.released(client(event->position()));
    }

    void leaveEvent(QEvent*) override {
        if (area_.events_.hovered)
            area_.events_.hovered(std::nullopt);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Escape clears held_, so the later release reports nothing. Any other key goes on to
        // QWidget.
        if (event->key() == Qt::Key_Escape && held_) {
            held_ = false;
            if (area_.events_.escaped)
                area_.events_.escaped();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void wheelEvent(QWheelEvent* event) override {
        const QPoint delta = event->angleDelta();
        // Shift turns some wheels sideways by themselves; either way it is one turn.
        wheelAngle_ += delta.y() != 0 ? delta.y() : delta.x();
        // High-resolution wheels send parts of a notch, so deltas add up until a whole notch is
        // reached. Three deltas of 50 give 150: one notch, with 30 kept. Division truncates toward
        // zero, so the remainder keeps its sign.
        const int notches = wheelAngle_ / kWheelNotch;
        wheelAngle_ -= notches * kWheelNotch;
        if (notches != 0)
            area_.wheelTurned(pointOf(event->position()), notches, event->modifiers());
        // Accepted so the turn does not reach the parent widgets.
        event->accept();
    }

  private:
    Point client(const QPointF& at) const {
        const Point local = pointOf(at);
        // Adds MapOrigin, giving the window client coordinates that clickWindow expects.
        return {area_.view_.MapOrigin.x + local.x, area_.view_.MapOrigin.y + local.y};
    }

    void drawOutline(QPainter& painter) const {
        const MapView& view = area_.view_;
        const auto [a, b] = *outline;
        const int size = view.TileSize;
        const int left = (std::min(a.x, b.x) - view.ScrollColumn) * size;
        // Map rows are drawn bottom-up: row y lies kMapSize - 1 - y rows from the top, so the
        // rectangle's top comes from the larger y. With corners (2,5) and (4,3), no scroll and
        // size 8, left is 16, top is (63 - 5) * 8 = 464, and the rectangle spans 3 × 3 tiles.
        const int top = (kMapSize - 1 - std::max(a.y, b.y) - view.ScrollRow) * size;
        const int columns = std::abs(a.x - b.x) + 1;
        const int rows = std::abs(a.y - b.y) + 1;
        painter.setPen(QPen(Qt::yellow, 1, Qt::DashLine));
        // drawRect with a 1-pixel pen covers width + 1 pixels, hence the - 1.
        painter.drawRect(left, top, columns * size - 1, rows * size - 1);
    }

    MapArea& area_;
    bool held_ = false;
    // Eighths of a degree that do not yet make a whole notch.
    int wheelAngle_ = 0;
};

MapArea::MapArea(MapView& view, RgbSurface& mapImage, const CurrentLevel& level,
                 QWidget* parent)
    : QWidget(parent), view_(view), mapImage_(mapImage), level_(level),
      picture_(new MapPicture(*this)) {
    scrollBar1_ = framedBar(panel3_, Qt::Vertical, this);
    scrollBar2_ = framedBar(panel2_, Qt::Horizontal, this);
    panel3_->setObjectName(QStringLiteral("Panel3"));
    scrollBar1_->setObjectName(QStringLiteral("ScrollBar1"));
    panel2_->setObjectName(QStringLiteral("Panel2"));
    scrollBar2_->setObjectName(QStringLiteral("ScrollBar2"));
    picture_->setObjectName(QStringLiteral("MapPicture"));
    // Picture at (0,0), vertical bar right of it at (0,1), horizontal bar below it at (1,0).
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(picture_, 0, 0);
    grid->addWidget(panel3_, 0, 1);
    grid->addWidget(panel2_, 1, 0);
    // Until the window lays it out, the picture has the map image's size (the design's 32 x 32
    // tiles), and the bars scroll over what that leaves.
    picture_->resize(mapImage.width(), mapImage.height());
    applyScrollRanges();
    // Connected last, so setting up the ranges calls no scroll handler.
    connect(scrollBar1_, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(scrollBar2_, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
}

MapArea::~MapArea() = default;

QWidget& MapArea::picture() {
    return *picture_;
}

int MapArea::deviceTileSize() const {
    // Logical tile size times the device pixel ratio, rounded, never below 1. TileSize 5 at ratio
    // 1.25 gives 6.25, which rounds to 6.
    return std::max(1, static_cast<int>(std::lround(view_.TileSize * devicePixelRatioF())));
}

void MapArea::render(const std::vector<Point>* onlyTiles) {
    // Only the copy gets the device tile size. view_ keeps the logical size that scrolling, clicks
    // and outlines use.
    MapView deviceView = view_;
    deviceView.TileSize = deviceTileSize();
    if (onlyTiles)
        renderMapTiles(level_.levelBlock, deviceView, mapImage_, *onlyTiles);
    else
        renderMap(level_.levelBlock, deviceView, mapImage_);
}

void MapArea::redraw() {
    render(nullptr);
    picture_->update();
}

void MapArea::redrawTiles(const std::vector<Point>& tiles) {
    // Off-map tiles are dropped before rendering, such as a selection of (-1,-1).
    std::vector<Point> onMap;
    for (const Point tile : tiles)
        if (isTileOnMap(tile.x, tile.y))
            onMap.push_back(tile);
    render(&onMap);
    const int size = view_.TileSize;
    for (const Point tile : onMap)
        picture_->update((tile.x - view_.ScrollColumn) * size,
                         (kMapSize - 1 - tile.y - view_.ScrollRow) * size, size, size);
}

void MapArea::pictureResized() {
    const double ratio = static_cast<double>(deviceTileSize()) / view_.TileSize;
    // The picture's logical size times the ratio, rounded up. 401 × 300 at 1.5 gives 602 × 450.
    const int width = static_cast<int>(std::ceil(picture_->width() * ratio));
    const int height = static_cast<int>(std::ceil(picture_->height() * ratio));
    // The surface is replaced only when its size differs.
    if (width != mapImage_.width() || height != mapImage_.height())
        mapImage_ = resized(mapImage_, width, height);
    applyScrollRanges();
    if (level_.hasLevel())
        render(nullptr);
    picture_->update();
}

void MapArea::applyScrollRanges() {
    const ScrollRanges ranges =
        scrollRangesFor(picture_->width(), picture_->height(), view_.TileSize);
    scrollBar1_->setRange(0, ranges.rowsLast);
    scrollBar2_->setRange(0, ranges.columnsLast);
}

void MapArea::ScrollBar1Change() {
    // The bar's value becomes the first shown row, and the whole map is redrawn.
    view_.ScrollRow = scrollBar1_->value();
    redraw();
}

void MapArea::ScrollBar2Change() {
    view_.ScrollColumn = scrollBar2_->value();
    redraw();
}

void MapArea::wheelTurned(Point at, int notches, Qt::KeyboardModifiers modifiers) {
    // One zoom step per notch. Positive notches, from turning the wheel away, zoom in.
    if (modifiers.testFlag(Qt::ControlModifier)) {
        int size = view_.TileSize; // a step of the list per notch
        for (int i = 0; i < std::abs(notches); ++i)
            size = notches > 0 ? zoomedIn(size) : zoomedOut(size);
        zoomTo(size, at);
        return;
    }
    QScrollBar* bar = modifiers.testFlag(Qt::ShiftModifier) ? scrollBar2_ : scrollBar1_;
    // A positive turn lowers the value by wheelScrollLines tiles per notch. setValue clamps the
    // value to the range, and the bar's valueChanged handler redraws.
    bar->setValue(bar->value() - notches * QApplication::wheelScrollLines());
}

void MapArea::zoomTo(int tileSize, std::optional<Point> anchor) {
    if (tileSize == view_.TileSize)
        return;
    // Without an anchor, the picture's centre stays put.
    const Point pointer = anchor.value_or(Point{picture_->width() / 2, picture_->height() / 2});
    const int oldSize = view_.TileSize;
    view_.TileSize = tileSize;
    const ScrollPosition scroll = anchoredZoom(
        pointer, {view_.ScrollColumn, view_.ScrollRow}, oldSize, tileSize,
        scrollRangesFor(picture_->width(), picture_->height(), tileSize));
    // Blocked so the bar handlers do not redraw with the new TileSize before the image follows it.
    const QSignalBlocker quietRows(scrollBar1_);
    const QSignalBlocker quietColumns(scrollBar2_);
    applyScrollRanges();
    scrollBar1_->setValue(scroll.row);
    scrollBar2_->setValue(scroll.column);
    // Read back from the bars, which clamp to their new ranges.
    view_.ScrollRow = scrollBar1_->value();
    view_.ScrollColumn = scrollBar2_->value();
    // Runs with the new TileSize, recomputing the ranges and redrawing once.
    pictureResized(); // the device image follows the new size and is drawn afresh
}

void MapArea::zoomIn() {
    zoomTo(zoomedIn(view_.TileSize));
}

void MapArea::zoomOut() {
    zoomTo(zoomedOut(view_.TileSize));
}

void MapArea::actualSize() {
    zoomTo(kActualTileSize);
}

void MapArea::fitLevel() {
    // Anchored at the picture's top-left corner.
    zoomTo(fitLevelTileSize(picture_->width(), picture_->height()), Point{0, 0});
}

void MapArea::showTile(Point tile) {
    const ScrollPosition scroll =
        scrolledToShow(tile, {view_.ScrollColumn, view_.ScrollRow}, picture_->width(),
                       picture_->height(), view_.TileSize);
    // The bars' handlers update the view and redraw. A bar whose value is already equal emits
    // nothing.
    scrollBar1_->setValue(scroll.row);
    scrollBar2_->setValue(scroll.column);
}

void MapArea::setOutline(std::optional<std::pair<Point, Point>> corners) {
    // Only a repaint is needed: paintEvent draws the outline over the existing image.
    picture_->outline = corners;
    picture_->update();
}

} // namespace dm
