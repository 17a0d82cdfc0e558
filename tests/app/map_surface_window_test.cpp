// The map as a working surface, driven by real mouse, wheel and key events on the map picture:
// drag painting with its undo step and Escape, the Shift rectangle, wheel scrolling, zooming about
// the pointer, the hover read-out, Open Recent and the window size kept between runs.

#include "archive/archive_writer.h"
#include "find_child.h"
#include "fixtures/level/level_builder.h"
#include "history/history_commands.h"
#include "level_window_test.h"
#include "surface/zoom.h"
#include "view/window_click.h"
#include "viewforms/map_area.h"
#include "viewforms/side_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

using dm::EditingMode;
using dm::Point;
using dm::TileWord;

// Each test starts from a level whose tiles are all filled the same way and that holds one object
// at tile (20, 20); the helpers send events straight to the map picture, so their positions are
// picture coordinates, not window ones.
class MapSurfaceWindow : public dm::test::LevelWindowTest {
  protected:
    void SetUp() override {
        dm::fixtures::LevelBuilder builder;
        builder.fillTiles(0, 0, 63, 63, 1, 1);
        // The hover test relies on this object at (20, 20) and on its neighbour (21, 20) having
        // none.
        builder.addObject(20, 20, 0x90);
        openWindowOn("surface", builder.level());
    }

    dm::SidePanel& panel() { return window().sidePanel(); }
    dm::MapArea& map() { return window().mapArea(); }
    QWidget& picture() { return map().picture(); }
    // A reference into the live level, so writing through it changes the level the window edits;
    // the zoom test resets a painted tile this way.
    dm::LevelBlock& tiles() { return window().session().Level->levelBlock; }
    const dm::MapView& view() { return window().session().View; }

    // Terrain mode with the height box on: a click sets the floor height to `height`.
    void paintHeights(const char* height) {
        // The combo's index is taken as the EditingMode value.
        dm::test::child<QComboBox>(panel().column(), "ComboBox1")
            .setCurrentIndex(static_cast<int>(EditingMode::Terrain));
        dm::test::child<QCheckBox>(panel().column(), "CheckBox10").setChecked(true);
        dm::test::child<QLineEdit>(panel().column(), "Edit8").setText(QString::fromLatin1(height));
    }

    // The middle of map tile (x, y) on the picture as it is scrolled and zoomed now.
    QPoint on(int x, int y) {
        // Map y runs upward, so row 63 is drawn at the top. For example, with TileSize 12 and no
        // scrolling, tile (2, 60) lands at (2 * 12 + 6, 3 * 12 + 6) = (30, 42).
        const int size = view().TileSize;
        return {(x - view().ScrollColumn) * size + size / 2,
                (63 - y - view().ScrollRow) * size + size / 2};
    }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The event's button is always the left one, while `held` says what is still down: the
        // left button for a press or a move, and none for a release, as Qt reports it.
        QMouseEvent event(type, at, picture().mapToGlobal(at), Qt::LeftButton, held, modifiers);
        QApplication::sendEvent(&picture(), &event);
    }
    void press(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
    }
    void moveHeld(QPoint at) { mouse(QEvent::MouseMove, at, Qt::LeftButton); }
    void release(QPoint at) { mouse(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    void hover(QPoint at) {
        // No button at all, so the map takes this as a plain pointer move rather than part of a
        // stroke.
        QMouseEvent event(QEvent::MouseMove, at, picture().mapToGlobal(at), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&picture(), &event);
    }
    void wheel(QPoint at, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // 120 angle units make one notch. A negative count turns the wheel towards the user, which
        // scrolls the map down.
        QWheelEvent event(at, picture().mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&picture(), &event);
    }

    // Scans all 64 by 64 tiles, so a test can compare the exact set that was painted, stray tiles
    // included.
    std::set<std::pair<int, int>> tilesAtHeight(std::uint32_t height) {
        std::set<std::pair<int, int>> found;
        for (int x = 0; x < 64; ++x)
            for (int y = 0; y < 64; ++y)
                if (tiles().tile(x, y, TileWord::FloorHeight) == height)
                    found.insert({x, y});
        return found;
    }
};

// Press at (2, 60), jump to (9, 60) in one move, then go down to (9, 57): the whole path is
// painted, and one undo step covers the stroke.
TEST_F(MapSurfaceWindow, ADragPaintsEveryTileOnItsWayOnceAndOneUndoTakesTheStrokeBack) {
    const dm::LevelBlock before = tiles();
    paintHeights("7");
    press(on(2, 60));
    moveHeld(on(9, 60)); // far in one event: the tiles between are painted too
    moveHeld(on(9, 57));
    moveHeld(on(9, 57)); // no new tile
    release(on(9, 57));
    // Eight tiles along y 60 and three down x 9, which is eleven in all; the corner (9, 60)
    // appears only once.
    std::set<std::pair<int, int>> expected;
    for (int x = 2; x <= 9; ++x)
        expected.insert({x, 60});
    for (int y = 57; y <= 59; ++y)
        expected.insert({9, y});
    EXPECT_EQ(tilesAtHeight(7), expected);
    // The panel selects the tile where the stroke ended.
    EXPECT_EQ(dm::test::child<QLabel>(panel().column(), "Label1").text(), "X:9");
    EXPECT_EQ(dm::test::child<QLabel>(panel().column(), "Label2").text(), "Y:57");

    // One Ctrl+Z restores the whole block, so the stroke was recorded as a single step rather than
    // one step per tile.
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tiles(), before);
    // Ctrl+Shift+Z redoes the stroke.
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tilesAtHeight(7), expected);
}

TEST_F(MapSurfaceWindow, EscapeDuringAStrokePutsTheLevelBackAndLeavesNoStep) {
    const dm::LevelBlock before = tiles();
    paintHeights("4");
    press(on(10, 40));
    moveHeld(on(14, 44));
    // Tiles change during the drag itself, before any release.
    ASSERT_NE(tiles(), before);
    // Escape goes to the picture, where the stroke is being made.
    QTest::keyClick(&picture(), Qt::Key_Escape);
    EXPECT_EQ(tiles(), before);
    moveHeld(on(20, 44)); // the stroke is over
    release(on(20, 44));
    EXPECT_EQ(tiles(), before);
    // Undo stays disabled, so the cancelled stroke left nothing in the history.
    EXPECT_FALSE(dm::test::child<QAction>(window(), "Undo1").isEnabled());
}

TEST_F(MapSurfaceWindow, ShiftDragPaintsTheRectangleAtTheRelease) {
    const dm::LevelBlock before = tiles();
    paintHeights("9");
    // Shift on the press anchors a rectangle at (5, 50). The move to (2, 53) is passed through,
    // and only the tile at release sets the other corner.
    press(on(5, 50), Qt::ShiftModifier);
    moveHeld(on(2, 53));
    moveHeld(on(8, 47));
    EXPECT_EQ(tiles(), before); // only an outline while dragging
    release(on(8, 47));
    // x 5 to 8 by y 47 to 50 gives 16 tiles.
    std::set<std::pair<int, int>> expected;
    for (int x = 5; x <= 8; ++x)
        for (int y = 47; y <= 50; ++y)
            expected.insert({x, y});
    EXPECT_EQ(tilesAtHeight(9), expected);
    EXPECT_EQ(dm::test::child<QLabel>(panel().column(), "Label1").text(),
              "X:8"); // the release tile is left selected
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tiles(), before);
}

TEST_F(MapSurfaceWindow, InTheObjectsModeAPressSelectsOneTileAndADragPaintsNothing) {
    const dm::LevelBlock before = tiles();
    paintHeights("5");
    // The height settings from paintHeights stay set, so an unchanged level shows that Objects
    // mode ignores them.
    dm::test::child<QComboBox>(panel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(EditingMode::Objects));
    press(on(20, 20));
    moveHeld(on(25, 20));
    release(on(25, 20));
    EXPECT_EQ(tiles(), before);
    // The selection stays at the pressed tile, not at the release tile (25, 20).
    EXPECT_EQ(dm::test::child<QLabel>(panel().column(), "Label1").text(), "X:20");
}

TEST_F(MapSurfaceWindow, TheWheelScrollsByWholeTilesAndWithShiftSideways) {
    // One notch down moves ScrollBar1 and ScrollRow together by the system's wheel scroll lines.
    wheel(on(5, 50), -1);
    EXPECT_EQ(dm::test::child<QScrollBar>(map(), "ScrollBar1").value(),
              QApplication::wheelScrollLines());
    EXPECT_EQ(view().ScrollRow, QApplication::wheelScrollLines());
    // With Shift the wheel scrolls columns instead, here two notches' worth.
    wheel(on(5, 50), -2, Qt::ShiftModifier);
    EXPECT_EQ(view().ScrollColumn, 2 * QApplication::wheelScrollLines());
    // Ten notches up would go past the top, so the scroll stops at 0.
    wheel(on(5, 50), 10);
    EXPECT_EQ(view().ScrollRow, 0);
}

TEST_F(MapSurfaceWindow, CtrlWheelZoomsKeepingTheTileUnderThePointer) {
    // Scrolled away from the edges so that zooming about the pointer is not held back by a scroll
    // limit.
    dm::test::child<QScrollBar>(map(), "ScrollBar1").setValue(10);
    dm::test::child<QScrollBar>(map(), "ScrollBar2").setValue(12);
    const QPoint pointer(150, 170);
    const auto tileUnder = [&] {
        // Adding (200, 6) turns the picture position into the one tileAtClick is given.
        return dm::tileAtClick({200 + pointer.x(), 6 + pointer.y()}, view());
    };
    const Point before = tileUnder();
    wheel(pointer, 1, Qt::ControlModifier);
    EXPECT_EQ(view().TileSize, 16);
    EXPECT_EQ(tileUnder().x, before.x);
    EXPECT_EQ(tileUnder().y, before.y);
    wheel(pointer, -2, Qt::ControlModifier);
    EXPECT_EQ(view().TileSize, 8);
    EXPECT_EQ(tileUnder().x, before.x);
    EXPECT_EQ(tileUnder().y, before.y);
}

TEST_F(MapSurfaceWindow, TheViewMenuZoomsAndAMapClickFindsItsTileAtEverySize) {
    QTest::keyClick(&window(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(view().TileSize, 16);
    QTest::keyClick(&window(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(view().TileSize, 8);
    // At 8-pixel tiles, 384 pixels show 48 rows, which leaves 64 - 48 = 16 rows to scroll.
    EXPECT_EQ(dm::test::child<QScrollBar>(map(), "ScrollBar1").maximum(), 64 - 384 / 8);
    QTest::keyClick(&window(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(view().TileSize, dm::kActualTileSize);
    EXPECT_EQ(dm::test::child<QScrollBar>(map(), "ScrollBar1").maximum(), 32);
    // Checks every zoom size: a single click must paint and select tile (3, 61). The tile is reset
    // to height 1 afterwards so that a stale 11 cannot pass the next size.
    for (const int size : dm::kTileSizes) {
        map().zoomTo(size);
        paintHeights("11");
        press(on(3, 61));
        release(on(3, 61));
        EXPECT_EQ(tiles().tile(3, 61, TileWord::FloorHeight), 11u) << size;
        EXPECT_EQ(dm::test::child<QLabel>(panel().column(), "Label1").text(), "X:3") << size;
        tiles().setTile(3, 61, TileWord::FloorHeight, 1);
    }
    map().fitLevel();
    // After fitLevel the whole level fits the picture, so the vertical bar has nothing to scroll.
    EXPECT_EQ(view().TileSize, dm::fitLevelTileSize(picture().width(), picture().height()));
    EXPECT_EQ(dm::test::child<QScrollBar>(map(), "ScrollBar1").maximum(), 0);
}

TEST_F(MapSurfaceWindow, TheStatusBarReadsOutTheTileUnderThePointer) {
    auto* status = window().findChild<QLabel*>(QStringLiteral("HoverStatus"));
    ASSERT_NE(status, nullptr);
    hover(on(20, 20));
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("X:20 Y:20")))
        << status->text().toStdString();
    hover(on(21, 20));
    EXPECT_TRUE(status->text().contains(QStringLiteral("no objects")))
        << status->text().toStdString();
}

TEST_F(MapSurfaceWindow, OpenRecentListsTheArchiveAndReportsOneThatIsGone) {
    QMenu* recent = window().findChild<QMenu*>(QStringLiteral("OpenRecent1"));
    ASSERT_NE(recent, nullptr);
    // aboutToShow is emitted by hand so the menu builds its entries as it would just before
    // opening. The first entry is the archive and the last is Clear Recent.
    Q_EMIT recent->aboutToShow();
    ASSERT_GE(recent->actions().size(), 2);
    EXPECT_EQ(recent->actions().front()->text().toStdString(), archive);
    EXPECT_EQ(recent->actions().back()->text(), "Clear Recent");

    // Chosen again: Load File on that archive, the Choose Level dialog included.
    shell->chooser.answer(dm::fixtures::ScriptedLevelChooser::chosen(2));
    recent->actions().front()->trigger();
    EXPECT_EQ(window().session().Level->levelNumber, 2);

    // With the archive deleted, choosing it must give a message that names the path. After that,
    // the entry is gone the next time the menu is shown.
    std::filesystem::remove(archive);
    Q_EMIT recent->aboutToShow();
    recent->actions().front()->trigger();
    ASSERT_FALSE(shell->prompts.messages().empty());
    EXPECT_NE(shell->prompts.messages().back().find(archive), std::string::npos);
    Q_EMIT recent->aboutToShow();
    EXPECT_EQ(recent->actions().front()->text().toStdString().find(archive), std::string::npos);
}

TEST_F(MapSurfaceWindow, TheWindowReopensAtTheSizeItWasLeftAt) {
    window().resize(900, 700);
    // Closing stores the size, which the new Shell on the same installation reads back.
    window().close();
    dm::test::Shell next(installation);
    EXPECT_EQ(next.window->size(), QSize(900, 700));
    next.window->show();
    EXPECT_GT(next.window->mapArea().picture().width(), 384);
    // Put the design size back for the other tests of this program.
    next.window->resize(dm::TForm1::DesignFrameWidth - 2 * dm::TForm1::FrameBorder,
                        dm::TForm1::DesignFrameHeight - dm::TForm1::FrameCaption -
                            2 * dm::TForm1::FrameBorder);
    // Closing again stores the design size for the tests that follow.
    next.window->close();
}

} // namespace
