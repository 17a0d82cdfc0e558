#pragma once
// The "3D View" dock beside the map: the level's relief, following every edit, undo, redo and
// level change, the map's selected tile as its orbit centre and the object tree's selection. A
// click on a floor selects that tile on the map as a map click would, without editing. Above the
// view: Home, Walk and the vertical scale. Without a usable graphics library the dock says so.
// "3D View" in the View menu (F3) shows and hides it; its contents are made when it first shows.

#include "level/current_level.h"
#include "relief/relief_follower.h"
#include "view/map_view.h"

#include <QDockWidget>

#include <optional>

class QDoubleSpinBox;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QStackedWidget;

namespace dm {

class ObjectPanel;
class ReliefWidget;
class SidePanel;

// What the dock shows and whom it tells; all of it lives as long as the main window.
struct ReliefDockContext {
    const CurrentLevel& level;
    const MapView& view;
    SidePanel& panel;
    ObjectPanel& objects;
};

class ReliefDock : public QDockWidget {
  public:
    // Docked right of the map in `window`, hidden; its item is added to `viewMenu`.
    ReliefDock(const ReliefDockContext& context, QMainWindow& window, QMenu& viewMenu);

    // After every edit, undo, redo or level change: the mesh follows the level, the orbit centre
    // the selected tile.
    void levelChanged();

  private:
    void build();
    void showProblem(const std::string& reason);
    void objectSelectionChanged();
    void scaleChanged(double stepsPerTileEdge);
    void tilePicked(Point tile);
    std::optional<Point> selectedTile() const;

    ReliefDockContext context_;
    ReliefFollower follower_;
    QStackedWidget* pages_ = nullptr;
    ReliefWidget* view_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* walk_ = nullptr;
    QDoubleSpinBox* scale_ = nullptr;
    Point shownSelection_{-1, -1};
};

} // namespace dm
