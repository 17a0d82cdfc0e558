// Terrain and slot editing in the main window, driven by mouse clicks at window positions: paint a
// ramp, flags and heights, change a texture slot, save, and find the changes in the archive.

#include "archive/archive_writer.h"
#include "archive/read_archive_directory.h"
#include "find_child.h"
#include "fixtures/level/level_builder.h"
#include "fixtures/level/stored_level.h"
#include "level/current_level.h"
#include "level_window_test.h"
#include "test_mouse.h"
#include "view/terrain_edits.h"
#include "viewforms/side_panel.h"
#include "viewforms/strip_area.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

using dm::EditingMode;
using dm::TileWord;
using dm::test::child;

// An installation with three textures and an archive whose level 2 is open floor at height 1.
class TerrainWindow : public dm::test::LevelWindowTest {
  protected:
    void SetUp() override {
        dm::fixtures::LevelBuilder builder;
        builder.fillTiles(0, 0, 63, 63, 1, 1);
        openWindowOn("terrain", builder.level());
    }

    dm::SidePanel& panel() { return window().sidePanel(); }
    dm::LevelBlock& tiles() { return window().session().Level->levelBlock; }

    void clickAt(int x, int y) { dm::test::leftPress(window().clientArea(), {x, y}); }
    void clickTile(int x, int y) {
        dm::test::leftPress(window().clientArea(), dm::test::tileCentre(x, y));
    }

    std::unique_ptr<dm::CurrentLevel> stored() const {
        return dm::fixtures::readStoredLevel(archive, 2);
    }
};

TEST_F(TerrainWindow, PaintedRampFlagsAndHeightsAreSavedIntoTheArchive) {
    dm::test::child<QCheckBox>(panel().column(), "CheckBox2").setChecked(true);
    panel().Button3Click(); // South
    clickTile(3, 60);
    dm::test::child<QCheckBox>(panel().column(), "CheckBox2").setChecked(false);
    dm::test::child<QCheckBox>(panel().column(), "CheckBox8").setChecked(true);
    dm::test::child<QCheckBox>(panel().column(), QStringLiteral("CheckBox%1").arg(6))
        .setChecked(true);
    dm::test::child<QCheckBox>(panel().column(), "CheckBox10").setChecked(true);
    dm::test::child<QLineEdit>(panel().column(), "Edit8").setText("-1");
    clickTile(4, 60);
    clickTile(5, 60);
    EXPECT_EQ(dm::test::child<QLabel>(panel().column(), "Label1").text(), "X:5");

    // The map shows the slope and the two tiles at height 15 around the selection.
    const dm::RgbSurface& map = window().session().MapImage;
    EXPECT_EQ(map.pixel(12 * 3 + 5, 12 * 3 + 5), (dm::Rgb{0, 0, 31}));
    EXPECT_EQ(map.pixel(12 * 4 + 5, 12 * 3 + 5), (dm::Rgb{15, 240, 0}));
    EXPECT_EQ(map.pixel(12 * 5, 12 * 3), (dm::Rgb{255, 0, 0}));

    window().Save1Click();
    EXPECT_TRUE(shell->prompts.messages().empty());
    const auto saved = stored();
    const dm::LevelBlock& level = saved->levelBlock;
    EXPECT_EQ(level.tile(3, 60, TileWord::TileType), 7u);
    EXPECT_EQ(level.tile(3, 60, TileWord::FloorHeight), 1u);
    for (int x : {4, 5}) {
        EXPECT_EQ(level.tile(x, 60, TileWord::TileType), 1u) << x;
        EXPECT_EQ(level.tile(x, 60, TileWord::FloorHeight), 15u) << x;
        EXPECT_EQ(dm::tileFlags(level, {x, 60}), (dm::TileFlags{false, false, true, false})) << x;
    }
    EXPECT_EQ(level.tile(6, 60, TileWord::FloorHeight), 1u);
    EXPECT_EQ(level, tiles());
}

// The panel lays the strip out where its font leaves room: a press on the panel where the strip
// would stand at fixed positions picks nothing, a press on the strip picks its slot.
TEST_F(TerrainWindow, OnlyAPressOnTheStripPicksASlot) {
    dm::test::child<QComboBox>(panel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(EditingMode::Textures));
    const QPoint besideTheStrip(100, 140 + 70);
    QWidget* under = window().clientArea().childAt(besideTheStrip);
    ASSERT_NE(under, nullptr);
    ASSERT_NE(under, &dm::test::child<QWidget>(panel().column(), "PictureStrip"));
    dm::test::leftPress(*under, under->mapFrom(&window().clientArea(), besideTheStrip));
    EXPECT_FALSE(dm::test::child<QPushButton>(panel().column(), "Button12").isEnabled());
    dm::test::leftPress(dm::test::child<QWidget>(panel().column(), "PictureStrip"), {20, 70});
    EXPECT_TRUE(dm::test::child<QPushButton>(panel().column(), "Button12").isEnabled());
}

TEST_F(TerrainWindow, AChangedTextureSlotShowsInTheStripAndIsSaved) {
    dm::test::child<QComboBox>(panel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(EditingMode::Textures));
    dm::test::leftPress(dm::test::child<QWidget>(panel().column(), "PictureStrip"),
                        {20, 70}); // the second picture: slot 1
    ASSERT_TRUE(dm::test::child<QPushButton>(panel().column(), "Button12").isEnabled());
    dm::test::child<QPushButton>(panel().column(), "Button12").click();
    dm::TForm10& dialog = panel().Form10();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_FALSE(window().isEnabled());
    // Three textures: the list cannot scroll and its fourth place stays empty.
    EXPECT_EQ(child<QScrollBar>(dialog, "ScrollBar1").maximum(), 0);
    EXPECT_EQ(child<QLabel>(dialog, "Label4").text(), "");
    dm::test::leftPress(child<QWidget>(dialog, "PickerImage"), {20, 128 + 10}); // the third
    child<QPushButton>(dialog, "Button1").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(window().isEnabled());

    // Texture 2 is palette index 2 throughout, shown as RGB(24, 28, 32); texture 0 as (0, 4, 8).
    const QImage shown =
        dm::test::child<QWidget>(panel().column(), "PictureStrip").grab().toImage();
    EXPECT_EQ(shown.pixel(30, 64 + 30), qRgb(24, 28, 32));
    EXPECT_EQ(shown.pixel(30, 30), qRgb(0, 4, 8));
    EXPECT_EQ(shown.pixel(0, 64), qRgb(255, 0, 0));

    window().Save1Click();
    dm::TextureMapBlock expected = dm::fixtures::textureMapInOrder();
    expected.setTextureSlot(1, 2);
    EXPECT_EQ(stored()->textureMap, expected);
}

TEST_F(TerrainWindow, ANarrowerWindowScrollsTheMapFurther) {
    // 120 pixels narrower: the map shows 22 whole tiles across and scrolls over the other 42.
    window().resize(window().width() - 120, window().height());
    EXPECT_EQ(dm::test::child<QScrollBar>(window().mapArea(), "ScrollBar2").maximum(), 42);
    EXPECT_EQ(dm::test::child<QFrame>(window().mapArea(), "Panel3")
                  .mapTo(&window().clientArea(), QPoint(0, 0))
                  .x(),
              464);
    EXPECT_EQ(dm::test::child<QScrollBar>(window().mapArea(), "ScrollBar1").maximum(), 32);
    dm::test::child<QScrollBar>(window().mapArea(), "ScrollBar2").setValue(42);
    clickAt(200 + 263, 100);
    EXPECT_EQ(dm::test::child<QLabel>(panel().column(), "Label1").text(), "X:63");
    clickAt(200 + 264, 100); // on the bar's frame, beyond the map: nothing to edit
    EXPECT_EQ(dm::test::child<QLabel>(panel().column(), "Label1").text(), "X:64");
    EXPECT_FALSE(dm::test::child<QLineEdit>(panel().column(), "Edit8").isEnabled());
}

} // namespace
