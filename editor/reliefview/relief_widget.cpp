/*
 * Hosts a ReliefRenderer in a Qt OpenGL widget and turns pointer, wheel and key events into new
 * camera values. setCamera stores each value and schedules a repaint. paintGL frames the whole
 * level on the first frame unless the camera was already placed, uploads the mesh only after
 * meshChanged, and draws at device-pixel size. The widget holds only a reference to the mesh, so
 * the mesh must outlive it and meshChanged must follow any change to it. Picks, mode changes and
 * failures are reported through callbacks, each only when one is set.
 */
#include "relief_widget.h"

#include "relief/relief_picking.h"
#include "relief_renderer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace dm {
namespace {

// A 100-pixel drag turns the camera by 40 degrees.
constexpr float kDegreesPerPixel = 0.4F;
constexpr float kZoomPerWheelStep = 0.85F; // one notch nearer
constexpr float kWalkStep = 0.25F;         // tile edges per key press
// Compared with the Manhattan distance from the press: a move of (2, 2) totals 4, which exceeds 3,
// so it counts as a drag and the release picks nothing.
constexpr int kClickSlack = 3;             // pixels a click may move and still pick

} // namespace

ReliefWidget::ReliefWidget(const ReliefMesh& mesh, QWidget* parent)
    : QOpenGLWidget(parent), mesh_(mesh) {
    setObjectName(QStringLiteral("ReliefView"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
}

// The renderer's GL objects must be deleted with their own context current, hence makeCurrent
// around the reset.
ReliefWidget::~ReliefWidget() {
    if (!renderer_)
        return;
    makeCurrent();
    renderer_.reset();
    doneCurrent();
}

// Some window systems make contexts but cannot show one in a widget; the widget then stays
// uninitialised once it has shown.
void ReliefWidget::showEvent(QShowEvent* event) {
    QOpenGLWidget::showEvent(event);
    // The zero-delay timer runs after the show has been handled and Qt has had its chance to
    // initialise GL. If the widget is still invalid, no context could be shown.
    QTimer::singleShot(0, this, [this] {
        if (!isValid() && failed_)
            failed_("the window system cannot show OpenGL in a window");
    });
}

void ReliefWidget::initializeGL() {
    std::string error;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // Entry points are looked up through the context that is current during initializeGL; the
    // lambda keeps that pointer.
    renderer_ = ReliefRenderer::create(
        [context](const char* name) {
            return reinterpret_cast<GlProcedure>(context->getProcAddress(name));
        },
        error);
    if (!renderer_ && failed_)
        failed_(error);
}

void ReliefWidget::paintGL() {
    if (!renderer_)
        return;
    // framed_ is false only while nothing has placed the camera. If walking was already on, the
    // walking camera is kept rather than replaced by the home view.
    if (!framed_) {
        framed_ = true;
        if (!walking_)
            camera_ = homeCamera(aspect(), mesh_.options.stepsPerTileEdge);
    }
    if (uploadDue_) {
        renderer_->upload(mesh_);
        uploadDue_ = false;
    }
    // The renderer sets its viewport in framebuffer pixels: an 800 × 600 widget at a ratio of 1.5
    // draws 1200 × 900.
    const qreal ratio = devicePixelRatioF();
    renderer_->draw(camera_, static_cast<int>(std::lround(width() * ratio)),
                    static_cast<int>(std::lround(height() * ratio)), selectedTile_);
}

// The upload waits for paintGL, where Qt makes the context current.
void ReliefWidget::meshChanged() {
    uploadDue_ = true;
    update();
}

void ReliefWidget::setSelectedTile(std::optional<Point> tile) {
    selectedTile_ = tile;
    update();
}

// A tile with no floor height leaves the camera and framed_ unchanged. In orbit mode tile (3, 2)
// centres the view on (3.5, 2.5, floor).
void ReliefWidget::moveToTile(Point tile) {
    const auto floor = floorHeightAt(mesh_, tile);
    if (!floor)
        return;
    framed_ = true;
    if (walking_)
        setCamera(walkingCamera(camera_, tile, *floor, mesh_.options.stepsPerTileEdge));
    else
        setCamera(centredOn(camera_, {static_cast<float>(tile.x) + 0.5F,
                                      static_cast<float>(tile.y) + 0.5F, *floor}));
}

void ReliefWidget::home() {
    if (walking_) {
        walking_ = false;
        if (walkingChanged_)
            walkingChanged_(false);
    }
    framed_ = true;
    setCamera(homeCamera(aspect(), mesh_.options.stepsPerTileEdge));
}

// Walking starts on the selected tile (or under the orbit centre) and ends orbiting the tile it
// started from.
void ReliefWidget::setWalking(bool walking) {
    // The starting tile is taken before the camera changes. Without an on-map selection, an orbit
    // centre of (7.9, 3.2) gives tile (7, 3).
    if (walking == walking_)
        return;
    walking_ = walking;
    if (walkingChanged_)
        walkingChanged_(walking_);
    const Vec3 centre = orbitCentre(camera_);
    const Point tile =
        selectedTile_ && isTileOnMap(selectedTile_->x, selectedTile_->y)
            ? *selectedTile_
            : Point{static_cast<int>(std::floor(centre.x)), static_cast<int>(std::floor(centre.y))};
    if (!walking_) {
        // Leaving walk mode resets pitch and distance before moveToTile recentres the orbit on the
        // tile.
        camera_.pitchDegrees = -45.0F;
        camera_.orbitDistance = 12.0F;
    }
    moveToTile(tile);
}

void ReliefWidget::setCamera(const ReliefCamera& camera) {
    camera_ = camera;
    update();
}

float ReliefWidget::aspect() const {
    return static_cast<float>(width()) / static_cast<float>(std::max(height(), 1));
}

// The press point is the reference for the click-slack test; lastPointer_ is the reference for the
// next move's step.
void ReliefWidget::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position().toPoint();
    lastPointer_ = pressedAt_;
    dragged_ = false;
    setFocus(Qt::MouseFocusReason);
}

void ReliefWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The step is measured from the previous move event, so each move applies only the motion
    // since then.
    const QPoint step = at - lastPointer_;
    lastPointer_ = at;
    if ((at - pressedAt_).manhattanLength() > kClickSlack)
        dragged_ = true;
    const auto dx = static_cast<float>(step.x());
    const auto dy = static_cast<float>(step.y());
    if (event->buttons() & Qt::LeftButton) {
        framed_ = true;
        // Dragging upwards gives a negative dy and so a positive pitch change.
        setCamera(walking_ ? looked(camera_, dx * kDegreesPerPixel, -dy * kDegreesPerPixel)
                           : orbited(camera_, dx * kDegreesPerPixel, -dy * kDegreesPerPixel));
    } else if ((event->buttons() & Qt::MiddleButton) && !walking_) {
        framed_ = true;
        // Pan speed depends on the widget height, and the x step is negated before panning.
        // Panning works only in orbit mode.
        const float perPixel = panPerPixel(camera_, height());
        setCamera(panned(camera_, -dx * perPixel, dy * perPixel));
    }
}

void ReliefWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release that did not drag, and that has a receiver, casts a ray. The ray uses
    // logical pixels, like the event position.
    if (event->button() != Qt::LeftButton || dragged_ || !picked_)
        return;
    const QPoint at = event->position().toPoint();
    const Ray ray = rayThroughPixel(camera_, width(), height(), static_cast<float>(at.x()),
                                    static_cast<float>(at.y()));
    if (const auto tile = pickTile(mesh_, ray))
        picked_(*tile);
}

void ReliefWidget::wheelEvent(QWheelEvent* event) {
    // Each wheel notch is 120 units. One notch forward scales by 0.85, two by 0.7225, and one back
    // by about 1.176. Zooming is ignored while walking.
    const float steps = static_cast<float>(event->angleDelta().y()) / 120.0F;
    if (steps == 0.0F || walking_)
        return;
    framed_ = true;
    setCamera(zoomed(camera_, std::pow(kZoomPerWheelStep, steps)));
}

void ReliefWidget::keyPressEvent(QKeyEvent* event) {
    // Home works in both modes. In orbit mode other keys go to the base class.
    if (event->key() == Qt::Key_Home) {
        home();
        return;
    }
    if (!walking_) {
        QOpenGLWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_W:
        // W and S pass plus or minus kWalkStep as the first amount, A and D as the second.
        setCamera(walked(camera_, kWalkStep, 0));
        break;
    case Qt::Key_S:
        setCamera(walked(camera_, -kWalkStep, 0));
        break;
    case Qt::Key_A:
        setCamera(walked(camera_, 0, -kWalkStep));
        break;
    case Qt::Key_D:
        setCamera(walked(camera_, 0, kWalkStep));
        break;
    default:
        QOpenGLWidget::keyPressEvent(event);
    }
}

} // namespace dm
