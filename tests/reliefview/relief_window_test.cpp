// The "3D View" dock in the real main window, driven by real key and mouse events: F3, a click on
// a floor selecting the map's tile, the map's selection moving the orbit centre, orbiting,
// panning, zooming and walking, and edits, undo and redo redrawn. The view needs OpenGL: these
// tests run on a virtual display. Without OpenGL the dock shows why.

#include "find_child.h"
#include "level_window_test.h"
#include "relief/relief_vertices.h"
#include "reliefview/relief_dock.h"
#include "reliefview/relief_renderer.h"
#include "reliefview/relief_widget.h"
#include "test_mouse.h"
#include "view/tile_colour.h"
#include "viewforms/side_panel.h"

#include "history/history_commands.h"
#include "objects/object_panel.h"
#include "objects/object_tree_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>

#include <cmath>

namespace dm {
namespace {

using test::child;

constexpr float kScale = 4.0F;

// A mouse event of the test's own mouse, as test_mouse.h sends them, with any button.
void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    const QPointingDevice mouse(QStringLiteral("test mouse"), 1, QInputDevice::DeviceType::Mouse,
                                QPointingDevice::PointerType::Generic,
                                QInputDevice::Capability::Position, 1, 3);
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier, &mouse);
    QApplication::sendEvent(&widget, &event);
}

void drag(QWidget& widget, Qt::MouseButton button, QPoint from, QPoint to) {
    sendMouse(widget, QEvent::MouseButtonPress, from, button, button);
    sendMouse(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, button);
    sendMouse(widget, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

void turnWheel(QWidget& widget, QPoint at, int notches) {
    QWheelEvent event(at, widget.mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

Rgb floorColour(std::uint32_t height) {
    return *tileColour(1, height, kGreyWallColour);
}

// Open floor at height 2 with a raised square at height 8 and an item on it.
class ReliefWindow : public test::LevelWindowTest {
  protected:
    void SetUp() override {
        fixtures::LevelBuilder builder;
        builder.fillTiles(8, 8, 55, 55, 1, 2).fillTiles(30, 30, 35, 35, 1, 8);
        builder.addObject(32, 32, 0x80);
        openWindowOn("relief", builder.level());
    }

    ReliefDock& dock() { return child<ReliefDock>(window(), QStringLiteral("ReliefDock")); }
    QAction& viewItem() {
        for (QAction* action : window().findChildren<QAction*>())
            if (action->text() == "3D View")
                return *action;
        throw std::logic_error("no 3D View item");
    }
    SidePanel& panel() { return window().sidePanel(); }

    // Shows the dock with F3 and waits for its first frame.
    ReliefWidget& showView() {
        QTest::keyClick(&window(), Qt::Key_F3);
        EXPECT_TRUE(dock().isVisible());
        auto* view = dock().findChild<ReliefWidget*>(QStringLiteral("ReliefView"));
        if (view == nullptr || !view->isVisible())
            throw std::logic_error(
                child<QLabel>(dock(), QStringLiteral("ReliefMessage")).text().toStdString());
        view->grabFramebuffer();
        // Showing OpenGL in the window makes its native window anew; without a window manager
        // nobody activates it again, as a desktop would.
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
        return *view;
    }

    // Where a point of the mesh shows in the view, in its pixels.
    static QPoint pixelAt(const ReliefWidget& view, Vec3 point) {
        const PixelPosition p = pixelOf(view.camera(), view.width(), view.height(), point);
        EXPECT_TRUE(p.inFront);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }
    static Vec3 tileMiddle(int x, int y, float heightSteps) {
        return {static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F, heightSteps / kScale};
    }
    static Rgb colourAt(ReliefWidget& view, QPoint at) {
        const QImage frame = view.grabFramebuffer();
        const qreal ratio = frame.devicePixelRatio();
        const QRgb pixel =
            frame.pixel(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio));
        return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                static_cast<std::uint8_t>(qBlue(pixel))};
    }
};

TEST_F(ReliefWindow, F3ShowsAndHidesTheDockAndItsMenuItem) {
    QAction& item = viewItem();
    EXPECT_EQ(item.text(), "3D View");
    EXPECT_FALSE(dock().isVisible());
    EXPECT_FALSE(item.isChecked());
    ReliefWidget& view = showView();
    EXPECT_TRUE(item.isChecked());
    EXPECT_TRUE(view.isVisible());
    // The dock lies beside the map, not over it.
    EXPECT_GE(dock().geometry().left(), window().centralWidget()->geometry().right());
    QTest::keyClick(&window(), Qt::Key_F3);
    EXPECT_FALSE(dock().isVisible());
    EXPECT_FALSE(item.isChecked());
}

TEST_F(ReliefWindow, AClickOnAFloorSelectsItsTileOnTheMapWithoutEditing) {
    ReliefWidget& view = showView();
    // The terrain boxes ask for a height: a map click would paint it, a pick must not.
    dm::test::child<QCheckBox>(panel().column(), "CheckBox10").setChecked(true);
    dm::test::child<QLineEdit>(panel().column(), "Edit8").setText(QStringLiteral("11"));
    const LevelBlock before = window().session().Level->levelBlock;

    test::leftClick(view, pixelAt(view, tileMiddle(20, 40, 2)));
    EXPECT_EQ(window().session().View.SelectedTile.x, 20);
    EXPECT_EQ(window().session().View.SelectedTile.y, 40);
    EXPECT_EQ(dm::test::child<QLabel>(panel().column(), "Label1").text(), "X:20");
    EXPECT_EQ(dm::test::child<QLabel>(panel().column(), "Label2").text(), "Y:40");
    EXPECT_TRUE(window().session().Level->levelBlock == before);
    EXPECT_FALSE(dm::test::child<QAction>(window(), "Undo1").isEnabled());
    // The view turns about the picked tile now.
    const Vec3 centre = orbitCentre(view.camera());
    EXPECT_NEAR(centre.x, 20.5F, 1e-3F);
    EXPECT_NEAR(centre.y, 40.5F, 1e-3F);

    // A drag is no click: it turns the view and selects nothing.
    const QPoint onRaised = pixelAt(view, tileMiddle(32, 33, 8));
    drag(view, Qt::LeftButton, onRaised, onRaised + QPoint(40, 0));
    EXPECT_EQ(window().session().View.SelectedTile.x, 20);
}

TEST_F(ReliefWindow, TheMapsSelectionMovesTheOrbitCentreAndThePointerMovesTheCamera) {
    ReliefWidget& view = showView();
    test::leftPress(window().clientArea(), test::tileCentre(33, 31));
    Vec3 centre = orbitCentre(view.camera());
    EXPECT_NEAR(centre.x, 33.5F, 1e-3F);
    EXPECT_NEAR(centre.y, 31.5F, 1e-3F);
    EXPECT_NEAR(centre.z, 8 / kScale, 1e-3F);

    // Left drag: orbit about the centre; wheel: nearer.
    const ReliefCamera start = view.camera();
    const QPoint middle(view.width() / 2, view.height() / 2);
    drag(view, Qt::LeftButton, middle, middle + QPoint(50, 0));
    EXPECT_NE(view.camera().yawDegrees, start.yawDegrees);
    centre = orbitCentre(view.camera());
    EXPECT_NEAR(centre.x, 33.5F, 1e-3F);
    EXPECT_NEAR(centre.y, 31.5F, 1e-3F);
    turnWheel(view, middle, 6);
    EXPECT_NEAR(view.camera().orbitDistance, start.orbitDistance * std::pow(0.85F, 6.0F), 1e-3F);
    // The selected tile's ring shows; its middle keeps the floor's colour.
    EXPECT_EQ(colourAt(view, pixelAt(view, tileMiddle(33, 31, 8))), floorColour(8));
    EXPECT_EQ(colourAt(view, pixelAt(view, {33.06F, 31.5F, 2.0F})), kSelectedTileColour);
    EXPECT_EQ(colourAt(view, pixelAt(view, {33.5F, 31.94F, 2.0F})), kSelectedTileColour);

    // Middle drag: the centre moves.
    drag(view, Qt::MiddleButton, middle, middle - QPoint(50, 0));
    EXPECT_GT(
        std::hypot(orbitCentre(view.camera()).x - 33.5F, orbitCentre(view.camera()).y - 31.5F),
        0.5F);

    // Home frames the whole level again.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Home);
    const ReliefCamera home =
        homeCamera(static_cast<float>(view.width()) / static_cast<float>(view.height()), kScale);
    EXPECT_NEAR(view.camera().eye.x, home.eye.x, 1e-3F);
    EXPECT_NEAR(view.camera().eye.y, home.eye.y, 1e-3F);
    EXPECT_NEAR(view.camera().eye.z, home.eye.z, 1e-3F);
}

TEST_F(ReliefWindow, WalkModeStartsOnTheSelectedTileAtEyeHeightAndWalksWithTheKeys) {
    ReliefWidget& view = showView();
    test::leftPress(window().clientArea(), test::tileCentre(12, 20));
    auto& walk = child<QPushButton>(dock(), QStringLiteral("ReliefWalk"));
    QTest::mouseClick(&walk, Qt::LeftButton);
    ASSERT_TRUE(view.walking());
    const Vec3 start = view.camera().eye;
    EXPECT_NEAR(start.x, 12.5F, 1e-3F);
    EXPECT_NEAR(start.y, 20.5F, 1e-3F);
    EXPECT_NEAR(start.z, (2 + kEyeHeightSteps) / kScale, 1e-3F);
    // Looking north (yaw 0 after the dock first showed): W north, D east, S and A back.
    const float yaw = view.camera().yawDegrees;
    QTest::keyClick(&view, Qt::Key_W);
    QTest::keyClick(&view, Qt::Key_W);
    QTest::keyClick(&view, Qt::Key_D);
    const Vec3 moved = view.camera().eye;
    const float ahead = (moved.x - start.x) * std::sin(yaw * 3.14159265F / 180) +
                        (moved.y - start.y) * std::cos(yaw * 3.14159265F / 180);
    EXPECT_NEAR(ahead, 0.5F, 1e-3F);
    EXPECT_NEAR(moved.z, start.z, 1e-6F);
    QTest::keyClick(&view, Qt::Key_S);
    QTest::keyClick(&view, Qt::Key_S);
    QTest::keyClick(&view, Qt::Key_A);
    EXPECT_NEAR(view.camera().eye.x, start.x, 1e-3F);
    EXPECT_NEAR(view.camera().eye.y, start.y, 1e-3F);
    // Home ends the walk, and the button says so.
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_FALSE(view.walking());
    EXPECT_FALSE(walk.isChecked());
}

TEST_F(ReliefWindow, EditsUndoAndRedoAreDrawnAtOnce) {
    ReliefWidget& view = showView();
    const QPoint tile = pixelAt(view, tileMiddle(20, 20, 2));
    EXPECT_EQ(colourAt(view, tile), floorColour(2));

    // A height painted on the map: the view's mesh and picture follow.
    dm::test::child<QCheckBox>(panel().column(), "CheckBox10").setChecked(true);
    dm::test::child<QLineEdit>(panel().column(), "Edit8").setText(QStringLiteral("2"));
    test::leftPress(window().clientArea(), test::tileCentre(40, 12)); // selects, moves the view
    dm::test::child<QLineEdit>(panel().column(), "Edit8").setText(QStringLiteral("5"));
    test::leftPress(window().clientArea(), test::tileCentre(20, 20));
    const QPoint raised = pixelAt(view, tileMiddle(20, 20, 5));
    EXPECT_EQ(colourAt(view, raised), floorColour(5));

    window().history().Undo1Click();
    EXPECT_EQ(colourAt(view, pixelAt(view, tileMiddle(20, 20, 2))), floorColour(2));
    window().history().Redo1Click();
    EXPECT_EQ(colourAt(view, raised), floorColour(5));

    // An edit made while the dock is hidden shows when it comes back.
    QTest::keyClick(&window(), Qt::Key_F3);
    dm::test::child<QLineEdit>(panel().column(), "Edit8").setText(QStringLiteral("7"));
    test::leftPress(window().clientArea(), test::tileCentre(20, 20));
    QTest::keyClick(&window(), Qt::Key_F3);
    EXPECT_EQ(colourAt(view, pixelAt(view, tileMiddle(20, 20, 7))), floorColour(7));
}

TEST_F(ReliefWindow, TheObjectSelectedInTheTreeIsHighlighted) {
    ReliefWidget& view = showView();
    dm::test::child<QComboBox>(panel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(EditingMode::Objects));
    test::leftPress(window().clientArea(), test::tileCentre(32, 32));
    turnWheel(view, {view.width() / 2, view.height() / 2}, 6);
    // The item lies in the first eighth of the tile both ways, on its floor at height 8.
    const auto markerMiddle = [&](float size) {
        return pixelAt(view, {32.0625F, 32.0625F, 8 / kScale + size});
    };
    const Rgb item = colourAt(view, markerMiddle(kMarkerSize));
    EXPECT_GT(item.red, item.blue); // yellow, shaded
    ObjectTreeView& tree = dm::test::panelChild<dm::ObjectTreeView>(window(), "TreeView1");
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                      tree.visualItemRect(tree.topLevelItem(0)).center());
    ASSERT_TRUE(window().objectPanel().tree().selectedObjectIndex());
    const Rgb selected = colourAt(view, markerMiddle(kSelectedMarkerSize));
    EXPECT_EQ(selected.red, selected.blue); // white, shaded
    EXPECT_EQ(selected.green, selected.blue);
    EXPECT_GT(selected.red, 150);
}

using ReliefWindowWithoutOpenGl = ReliefWindow;

TEST_F(ReliefWindowWithoutOpenGl, TheDockSaysWhyInsteadOfABlankPanel) {
    QTest::keyClick(&window(), Qt::Key_F3);
    ASSERT_TRUE(dock().isVisible());
    EXPECT_EQ(dock().findChild<ReliefWidget*>(QStringLiteral("ReliefView")), nullptr);
    const auto& message = child<QLabel>(dock(), QStringLiteral("ReliefMessage"));
    EXPECT_TRUE(message.isVisible());
    EXPECT_TRUE(message.text().startsWith(
        "The 3D view needs OpenGL 3.3 (core profile), which is not available here: "))
        << message.text().toStdString();
    EXPECT_FALSE(child<QPushButton>(dock(), QStringLiteral("ReliefWalk")).isEnabled());
}

} // namespace
} // namespace dm
