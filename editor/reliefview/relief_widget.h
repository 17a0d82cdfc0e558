#pragma once
// The 3D relief view's drawing surface: the renderer in a QOpenGLWidget, the camera driven by the
// pointer and the keys. Orbit mode: the left button turns about the orbit centre, the middle one
// pans, the wheel zooms, a left click without a drag picks the tile under the pointer. Walk mode:
// W, A, S and D walk, the left button looks around. Home (the key) frames the whole level.

#include "relief/relief_camera.h"
#include "relief/relief_mesh.h"

#include <QOpenGLWidget>

#include <functional>
#include <memory>
#include <optional>

namespace dm {

class ReliefRenderer;

class ReliefWidget : public QOpenGLWidget {
  public:
    explicit ReliefWidget(const ReliefMesh& mesh, QWidget* parent = nullptr);
    ~ReliefWidget() override;

    // The mesh changed: it goes to the graphics card again before the next frame.
    void meshChanged();
    void setSelectedTile(std::optional<Point> tile);
    // Orbit mode: the orbit centre moves to the middle of the tile's floor. Walk mode: the eye
    // moves over it.
    void moveToTile(Point tile);
    void home();
    void setWalking(bool walking);
    bool walking() const { return walking_; }
    const ReliefCamera& camera() const { return camera_; }

    // A click on a top picked this tile.
    void onTilePicked(std::function<void(Point)> picked) { picked_ = std::move(picked); }
    // Walk mode went on or off (Home ends it).
    void onWalkingChanged(std::function<void(bool)> changed) {
        walkingChanged_ = std::move(changed);
    }
    // The graphics library turned out unusable: the reason, for the dock to show.
    void onFailure(std::function<void(const std::string&)> failed) { failed_ = std::move(failed); }

  protected:
    void showEvent(QShowEvent* event) override;
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void setCamera(const ReliefCamera& camera);
    float aspect() const;

    const ReliefMesh& mesh_;
    std::unique_ptr<ReliefRenderer> renderer_;
    bool uploadDue_ = true;
    ReliefCamera camera_;
    std::optional<Point> selectedTile_;
    bool walking_ = false;
    bool framed_ = false; // the first frame shows Home
    QPoint pressedAt_;
    QPoint lastPointer_;
    bool dragged_ = false;
    std::function<void(Point)> picked_;
    std::function<void(const std::string&)> failed_;
    std::function<void(bool)> walkingChanged_;
};

} // namespace dm
