/*
 * Tests the side panel as a user drives it: the PanelHost fixture builds an open 64 × 64 level of
 * floor at height 3, a map area laid out with 12-pixel tiles at (200, 6), and scripted prompts
 * that record every message. Each test finds the panel's controls by object name, sets them, and
 * sends clicks in window coordinates through FormMouseDown. It then checks the tile words, the
 * labels, which controls are enabled or visible, the pixels of the map and strip images, and what
 * an attached object side was told. The fixture's members are built in the order the level, the
 * history and the view must exist before the widgets that use them.
 */
#include "common/scripted_prompts.h"
#include "find_child.h"
#include "fixtures/level/level_builder.h"
#include "numbered_pictures.h"
#include "qt_test_application.h"
#include "view/button_face.h"
#include "viewforms/side_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using dm::EditingMode;
using dm::Rgb;
using dm::TileWord;

// Colour of the selection ring drawn around the chosen tile or strip slot; the tests look for it
// to see whether anything is marked.
constexpr Rgb kRed{255, 0, 0};

// The side panel over a plain client area, with an open level of open floor at height 3.
struct PanelHost {
    // Declared first, because members are built in declaration order, so the application exists
    // before any widget member is made.
    QApplication& application = dm::test::qtApplication();
    dm::ScriptedPrompts prompts;
    // Declared before the door, the map and the panel, which all hold *level, so it is built
    // before them and destroyed after them.
    std::unique_ptr<dm::CurrentLevel> level = std::make_unique<dm::CurrentLevel>();
    dm::EditHistory history;
    dm::LevelEditDoor door{*level, history};
    dm::MapView view;
    // 384 pixels is 32 tiles of 12; the fill {1, 2, 3} stays only where nothing has drawn, which
    // lets tests show the map was never redrawn.
    dm::RgbSurface mapImage{384, 384, Rgb{1, 2, 3}};
    // The tests read the strip as four 64-pixel rows, one slot per row.
    dm::RgbSurface stripImage{64, 256};
    dm::test::NumberedPictures pictures{300, 8};
    QWidget mainWindow;
    // Qt children of mainWindow, deleted with it; the map is a child of the client area.
    QWidget* clientArea = new QWidget(&mainWindow);
    dm::MapArea* map = new dm::MapArea(view, mapImage, *level, clientArea);
    dm::SidePanel* panel;

    PanelHost() {
        dm::fixtures::LevelBuilder builder;
        // Every tile from (0, 0) to (63, 63) becomes type 1 at height 3.
        builder.fillTiles(0, 0, 63, 63, 1, 3);
        level->levelBlock = builder.level();
        level->textureMap.setSlotsInOrder();
        // Level number 0 makes the level count as open; the test that ignores clicks sets -1.
        level->levelNumber = 0;
        mainWindow.resize(638, 426);
        clientArea->setGeometry(0, 0, 638, 426);
        // The map area where the window puts it: 32 x 32 tiles at (200, 6), its bars beside.
        auto* layout = new QGridLayout(clientArea);
        // Bottom margin 426 − 6 − 384 − 17 = 19, so the map area gets 638 − 200 − 37 = 401 pixels
        // each way: the 384-pixel picture plus a 17-pixel bar.
        layout->setContentsMargins(200, 6, 37, 426 - 6 - 384 - 17);
        layout->addWidget(map);
        // Built last, once the level is filled and the map sits in its layout.
        panel = new dm::SidePanel({*level, door, view, *map, stripImage, pictures.view()}, prompts,
                                  *clientArea, mainWindow, dm::RgbSurface(64, 256));
    }

    dm::LevelBlock& tiles() { return level->levelBlock; }
    void chooseMode(EditingMode mode) {
        // The combo index is the EditingMode value, so this only works while the items stay in
        // enum order, Terrain first and Doors at 3.
        dm::test::child<QComboBox>(panel->column(), "ComboBox1")
            .setCurrentIndex(static_cast<int>(mode));
    }
    std::string text(QLabel& label) { return label.text().toStdString(); }
};

// Window position of the middle of tile (x, y) while the map is not scrolled; the map image shows
// y 63 … 32.
QPoint centreOf(int x, int y) {
    // Tile columns run right from x 200 and rows run down from y 63, each 12 pixels, +6 for the
    // middle: centreOf(5, 50) = (200 + 60 + 6, 6 + 156 + 6) = (266, 168).
    return {200 + 12 * x + 6, 6 + 12 * (63 - y) + 6};
}

void click(PanelHost& host, QPoint at) {
    // Map clicks and strip clicks both arrive here, as window coordinates.
    host.panel->FormMouseDown(at.x(), at.y());
}

TEST(SidePanel, StartsInTheTerrainModeWithTheFlagBoxesAndHeightBoxDisabled) {
    PanelHost host;
    dm::SidePanel& panel = *host.panel;
    host.mainWindow.show();
    ASSERT_EQ(dm::test::child<QComboBox>(panel.column(), "ComboBox1").count(), 4);
    EXPECT_EQ(dm::test::child<QComboBox>(panel.column(), "ComboBox1").currentText(), "Terrain");
    EXPECT_EQ(dm::test::child<QComboBox>(panel.column(), "ComboBox1").itemText(3), "Doors");
    EXPECT_EQ(dm::test::child<QPushButton>(panel.column(), "Button3").text(), "North");
    EXPECT_EQ(
        dm::test::child<QCheckBox>(panel.column(), QStringLiteral("CheckBox%1").arg(4)).text(),
        "Special Light Feature");
    EXPECT_EQ(
        dm::test::child<QCheckBox>(panel.column(), QStringLiteral("CheckBox%1").arg(7)).text(),
        "Door bit");
    // Boxes 4 … 7 are the tile flag boxes; they stay disabled until a tile on the map is selected.
    for (int box = 4; box <= 7; ++box)
        EXPECT_FALSE(
            dm::test::child<QCheckBox>(panel.column(), QStringLiteral("CheckBox%1").arg(box))
                .isEnabled())
            << box;
    EXPECT_FALSE(dm::test::child<QLineEdit>(panel.column(), "Edit8").isEnabled());
    EXPECT_FALSE(dm::test::child<QCheckBox>(panel.column(), "CheckBox2").isChecked());
    EXPECT_TRUE(dm::test::child<QCheckBox>(panel.column(), "CheckBox10").isVisible());
    // The strip scroll bar and Button12 belong to the picture modes; Button12 needs a picked strip
    // slot as well.
    EXPECT_FALSE(dm::test::child<QScrollBar>(panel.column(), "ScrollBar3").isVisible());
    EXPECT_FALSE(dm::test::child<QPushButton>(panel.column(), "Button12").isEnabled());
    const auto inClientArea = [&host](QWidget& widget) {
        // Maps the widget's origin into client-area coordinates and keeps its size.
        return QRect(widget.mapTo(host.clientArea, QPoint(0, 0)), widget.size());
    };
    // The bars sit beside the picture: 584 = 200 + 384 and 390 = 6 + 384. The row bar's maximum of
    // 32 is 64 rows minus the 32 shown.
    EXPECT_EQ(inClientArea(dm::test::child<QFrame>(*host.map, "Panel3")), QRect(584, 6, 17, 384));
    EXPECT_EQ(inClientArea(dm::test::child<QFrame>(*host.map, "Panel2")), QRect(200, 390, 384, 17));
    EXPECT_EQ(dm::test::child<QScrollBar>(*host.map, "ScrollBar1").maximum(), 32);
}

TEST(SidePanel, OneClickAppliesRampFlagsAndHeightAndShowsThemInOneRedraw) {
    PanelHost host;
    dm::SidePanel& panel = *host.panel;
    // Button3 starts at North, so two clicks step it to East.
    panel.Button3Click(); // South
    panel.Button3Click(); // East
    EXPECT_EQ(dm::test::child<QPushButton>(panel.column(), "Button3").text(), "East");
    // With ramp, height and the flag boxes 5 and 7 all set, the one click below has to apply every
    // one of them.
    dm::test::child<QCheckBox>(panel.column(), "CheckBox2").setChecked(true);
    dm::test::child<QCheckBox>(panel.column(), "CheckBox8").setChecked(true);
    dm::test::child<QCheckBox>(panel.column(), "CheckBox10").setChecked(true);
    dm::test::child<QCheckBox>(panel.column(), QStringLiteral("CheckBox%1").arg(5))
        .setChecked(true);
    dm::test::child<QCheckBox>(panel.column(), QStringLiteral("CheckBox%1").arg(7))
        .setChecked(true);
    dm::test::child<QLineEdit>(panel.column(), "Edit8").setText("12");

    // The middle of tile (5, 50), window point (266, 168).
    click(host, centreOf(5, 50));

    // The East ramp stores type 8, where the North ramp in the ramp-label test stores 6.
    EXPECT_EQ(host.tiles().tile(5, 50, TileWord::TileType), 8u);
    EXPECT_EQ(host.tiles().tile(5, 50, TileWord::FloorHeight), 12u);
    // The flags follow boxes 4 … 7 in order: boxes 5 and 7 checked give {false, true, false,
    // true}.
    EXPECT_EQ(dm::tileFlags(host.tiles(), {5, 50}), (dm::TileFlags{false, true, false, true}));
    EXPECT_EQ(host.text(dm::test::child<QLabel>(panel.column(), "Label1")), "X:5");
    EXPECT_EQ(host.text(dm::test::child<QLabel>(panel.column(), "Label2")), "Y:50");
    // Label5 describes the tile as it was before the click changed it.
    EXPECT_EQ(host.text(dm::test::child<QLabel>(panel.column(), "Label5")),
              ""); // it was open floor before the click
    EXPECT_EQ(dm::test::child<QLineEdit>(panel.column(), "Edit8").text(), "12");
    EXPECT_TRUE(dm::test::child<QCheckBox>(panel.column(), QStringLiteral("CheckBox%1").arg(5))
                    .isChecked());
    // After the click the flag boxes mirror the tile and are enabled, because a tile is now
    // selected.
    EXPECT_FALSE(dm::test::child<QCheckBox>(panel.column(), QStringLiteral("CheckBox%1").arg(4))
                     .isChecked());
    EXPECT_TRUE(dm::test::child<QCheckBox>(panel.column(), QStringLiteral("CheckBox%1").arg(4))
                    .isEnabled());
    EXPECT_TRUE(dm::test::child<QLineEdit>(panel.column(), "Edit8").isEnabled());
    // The redraw shows the slope at its new height inside the red ring.
    const int left = 12 * 5;
    // Image row 13 holds tile row 50, since the top image row shows y 63: 63 − 50 = 13.
    const int top = 12 * 13;
    // Inside the tile the new height shows, its corner carries the ring, and the neighbour (6, 50)
    // keeps the colour of untouched floor.
    EXPECT_EQ(host.mapImage.pixel(left + 5, top + 5), (Rgb{0, 0, 16 * 12 + 15}));
    EXPECT_EQ(host.mapImage.pixel(left, top), kRed);
    EXPECT_EQ(host.mapImage.pixel(left + 12, top + 5), (Rgb{15, 48, 0}));
    EXPECT_TRUE(host.prompts.shown().empty());
}

TEST(SidePanel, HeightBoxTakesMinusOneAsFifteenAndCutsSeventeenToFifteen) {
    PanelHost host;
    dm::SidePanel& panel = *host.panel;
    // Values above 15 are cut to 15 as they are typed, while -1 stays as typed and becomes 15 only
    // when a click applies it.
    dm::test::child<QLineEdit>(panel.column(), "Edit8").setText("17");
    EXPECT_EQ(dm::test::child<QLineEdit>(panel.column(), "Edit8").text(), "15");
    dm::test::child<QLineEdit>(panel.column(), "Edit8").setText("-1");
    EXPECT_EQ(dm::test::child<QLineEdit>(panel.column(), "Edit8").text(), "-1");
    dm::test::child<QCheckBox>(panel.column(), "CheckBox10").setChecked(true);
    // Only the height box is set here, so the tile keeps its type 1.
    click(host, centreOf(2, 40));
    EXPECT_EQ(host.tiles().tile(2, 40, TileWord::FloorHeight), 15u);
    EXPECT_EQ(host.tiles().tile(2, 40, TileWord::TileType), 1u);
    EXPECT_TRUE(host.prompts.shown().empty());
}

TEST(SidePanel, TextInTheHeightBoxThatIsNoNumberStopsTheClickBeforeAnyChange) {
    PanelHost host;
    dm::SidePanel& panel = *host.panel;
    // Selects (1, 60) first, so the test can show the failing click leaves that selection alone.
    click(host, centreOf(1, 60));
    dm::test::child<QCheckBox>(panel.column(), "CheckBox2").setChecked(true);
    dm::test::child<QCheckBox>(panel.column(), "CheckBox8").setChecked(true);
    dm::test::child<QCheckBox>(panel.column(), "CheckBox10").setChecked(true);
    dm::test::child<QCheckBox>(panel.column(), QStringLiteral("CheckBox%1").arg(4))
        .setChecked(true);
    // The bad text raises its message as soon as it is set, once.
    dm::test::child<QLineEdit>(panel.column(), "Edit8").setText("4x");
    ASSERT_EQ(host.prompts.messages(),
              std::vector<std::string>{"'4x' is not a valid integer value"});
    // Snapshots taken after the first message, so any later change to tiles or pixels shows up.
    const dm::LevelBlock before = host.tiles();
    const dm::RgbSurface mapBefore = host.mapImage;

    // The click repeats the message and stops before it touches a tile, the selection, the labels
    // or the map picture.
    click(host, centreOf(9, 45));

    EXPECT_EQ(host.prompts.messages().size(), 2u);
    EXPECT_EQ(host.prompts.messages().back(), "'4x' is not a valid integer value");
    EXPECT_EQ(host.tiles(), before);
    EXPECT_EQ(host.view.SelectedTile.x, 1);
    EXPECT_EQ(host.text(dm::test::child<QLabel>(host.panel->column(), "Label1")), "X:1");
    // Compares the raw pixel words, which shows the map was not redrawn at all.
    EXPECT_EQ(host.mapImage.words().size(), mapBefore.words().size());
    EXPECT_TRUE(std::equal(host.mapImage.words().begin(), host.mapImage.words().end(),
                           mapBefore.words().begin()));
}

TEST(SidePanel, RampLabelLagsOneClickBehindARamp) {
    PanelHost host;
    dm::test::child<QCheckBox>(host.panel->column(), "CheckBox2").setChecked(true);
    // The first ramp click stores type 6 with the default direction North, but the label still
    // shows the open floor it replaced; only the next click on the tile names the ramp.
    click(host, centreOf(3, 33));
    EXPECT_EQ(host.text(dm::test::child<QLabel>(host.panel->column(), "Label5")), "");
    EXPECT_EQ(host.tiles().tile(3, 33, TileWord::TileType), 6u);
    click(host, centreOf(3, 33));
    EXPECT_EQ(host.text(dm::test::child<QLabel>(host.panel->column(), "Label5")), "Ramp: North");
}

TEST(SidePanel, AClickShowsTheTileInTheFlagBoxesAndHeightBox) {
    PanelHost host;
    // Set straight on the level, so the click reads values the panel never wrote.
    host.tiles().setTile(7, 47, TileWord::FloorHeight, 9);
    host.tiles().setTile(7, 47, TileWord::NoMagic, 1);
    // Box 4 is checked beforehand so the test sees the click overwrite it from the tile, which has
    // no such flag.
    dm::test::child<QCheckBox>(host.panel->column(), QStringLiteral("CheckBox%1").arg(4))
        .setChecked(true);
    click(host, centreOf(7, 47));
    EXPECT_EQ(dm::test::child<QLineEdit>(host.panel->column(), "Edit8").text(), "9");
    EXPECT_FALSE(
        dm::test::child<QCheckBox>(host.panel->column(), QStringLiteral("CheckBox%1").arg(4))
            .isChecked());
    EXPECT_TRUE(
        dm::test::child<QCheckBox>(host.panel->column(), QStringLiteral("CheckBox%1").arg(6))
            .isChecked());
}

TEST(SidePanel, AClickOffTheMapDisablesTheTileControlsAndSelectsNothingShown) {
    PanelHost host;
    click(host, centreOf(4, 40));
    ASSERT_TRUE(dm::test::child<QLineEdit>(host.panel->column(), "Edit8").isEnabled());
    // (40, 420) lies left of and below the picture; (40 − 200) / 12 gives the X:-13 shown.
    click(host, {40, 420});
    EXPECT_EQ(host.text(dm::test::child<QLabel>(host.panel->column(), "Label1")), "X:-13");
    EXPECT_FALSE(dm::test::child<QLineEdit>(host.panel->column(), "Edit8").isEnabled());
    for (int box = 4; box <= 7; ++box)
        EXPECT_FALSE(
            dm::test::child<QCheckBox>(host.panel->column(), QStringLiteral("CheckBox%1").arg(box))
                .isEnabled())
            << box;
    // No red pixel anywhere: a tile off the map gets no ring.
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 384; ++x)
            ASSERT_NE(host.mapImage.pixel(x, y), kRed) << x << "," << y;
}

TEST(SidePanel, ScrolledSidewaysAClickLeftOfTheMapSelectsARealTile) {
    PanelHost host;
    // The column bar drives view.ScrollColumn and redraws the map.
    dm::test::child<QScrollBar>(*host.map, "ScrollBar2").setValue(20);
    EXPECT_EQ(host.view.ScrollColumn, 20);
    EXPECT_EQ(host.mapImage.pixel(0, 0), (Rgb{15, 48, 0})); // the map was drawn scrolled
    // With 20 columns scrolled, x = (40 − 200 + 20 × 12) / 12 = 6 and y = 63 − (100 − 6) / 12 =
    // 56, a tile on the map.
    click(host, {40, 100});
    EXPECT_EQ(host.text(dm::test::child<QLabel>(host.panel->column(), "Label1")), "X:6");
    EXPECT_EQ(host.text(dm::test::child<QLabel>(host.panel->column(), "Label2")), "Y:56");
    EXPECT_TRUE(dm::test::child<QLineEdit>(host.panel->column(), "Edit8").isEnabled());
    // The fixture's height 3, so the height box now reflects the selected tile.
    EXPECT_EQ(dm::test::child<QLineEdit>(host.panel->column(), "Edit8").text(), "3");
}

TEST(SidePanel, ClicksBeforeALevelIsOpenAreIgnored) {
    PanelHost host;
    // -1 marks that no level is open.
    host.level->levelNumber = -1;
    dm::test::child<QCheckBox>(host.panel->column(), "CheckBox2").setChecked(true);
    const dm::LevelBlock before = host.tiles();
    click(host, centreOf(1, 62));
    EXPECT_EQ(host.tiles(), before);
    EXPECT_EQ(host.text(dm::test::child<QLabel>(host.panel->column(), "Label1")), "X:");
    // The pixel keeps the fixture's fill, so nothing was drawn.
    EXPECT_EQ(host.mapImage.pixel(20, 20), (Rgb{1, 2, 3}));
}

// Each bar scrolls over 64 minus the whole tiles that fit; the bars stay beside the picture.
TEST(SidePanel, ResizingMovesTheBarsAndWidensTheScrollRanges) {
    PanelHost host;
    host.mainWindow.show();
    dm::test::child<QScrollBar>(*host.map, "ScrollBar2").setValue(30);
    // 518 − 200 − 37 − 17 = 264 pixels, exactly 22 tiles of 12.
    host.clientArea->resize(200 + 264 + 17 + 37, 426); // 22 whole tiles across
    // 64 − 22 = 42; the bar itself is as wide as the picture.
    EXPECT_EQ(dm::test::child<QScrollBar>(*host.map, "ScrollBar2").maximum(), 42);
    EXPECT_EQ(dm::test::child<QScrollBar>(*host.map, "ScrollBar2").width(), 264);
    // The right bar follows the picture's edge: 200 + 264.
    EXPECT_EQ(dm::test::child<QFrame>(*host.map, "Panel3").mapTo(host.clientArea, QPoint(0, 0)).x(),
              464);
    EXPECT_EQ(dm::test::child<QScrollBar>(*host.map, "ScrollBar1").maximum(), 32);
    // 340 − 6 − 19 − 17 = 298 pixels, holding 24 whole tiles (288).
    host.clientArea->resize(638, 340); // 298 pixels high: 24 whole tiles
    // The lower bar sits right under the 298-pixel picture, not under the last whole tile.
    EXPECT_EQ(dm::test::child<QFrame>(*host.map, "Panel2").mapTo(host.clientArea, QPoint(0, 0)).y(),
              6 + 298);
    EXPECT_EQ(dm::test::child<QScrollBar>(*host.map, "ScrollBar1").maximum(), 40);
    EXPECT_EQ(dm::test::child<QScrollBar>(*host.map, "ScrollBar2").maximum(), 32);
    // 30 is within the new column range, so the scroll position is kept.
    EXPECT_EQ(host.view.ScrollColumn, 30);
    host.clientArea->resize(200 + 264 + 17 + 37, 426);
    dm::test::child<QScrollBar>(*host.map, "ScrollBar2").setValue(42);
    // Back at 638 wide the column maximum is 32 again, so the value 42 is cut to 32 and the view
    // scrolls with it.
    host.clientArea->resize(638, 426); // the range shrinks and takes the map along
    EXPECT_EQ(host.view.ScrollColumn, 32);
}

TEST(SidePanel, ModesShowTheirControlsAndTheStripWithItsSlotNumbers) {
    PanelHost host;
    dm::SidePanel& panel = *host.panel;
    QLabel ownerStandIn(host.clientArea);
    // A label registered as an object control is shown only while the Objects mode is chosen.
    panel.addObjectControl(ownerStandIn);
    host.mainWindow.show();
    EXPECT_FALSE(ownerStandIn.isVisible());

    host.chooseMode(EditingMode::Objects);
    EXPECT_TRUE(ownerStandIn.isVisible());
    EXPECT_FALSE(dm::test::child<QCheckBox>(panel.column(), "CheckBox2").isVisible());
    EXPECT_FALSE(dm::test::child<QScrollBar>(panel.column(), "ScrollBar3").isVisible());

    host.chooseMode(EditingMode::Textures);
    EXPECT_FALSE(ownerStandIn.isVisible());
    EXPECT_TRUE(dm::test::child<QScrollBar>(panel.column(), "ScrollBar3").isVisible());
    EXPECT_TRUE(dm::test::child<QPushButton>(panel.column(), "Button12").isVisible());
    // In Textures mode the strip bar runs from 0 to 60.
    EXPECT_EQ(dm::test::child<QScrollBar>(panel.column(), "ScrollBar3").maximum(), 60);
    // Labels 10 … 13 number the four visible slots from the scroll value, 58 … 61, and the strip's
    // fourth row shows picture 61.
    dm::test::child<QScrollBar>(panel.column(), "ScrollBar3").setValue(58);
    EXPECT_EQ(host.text(dm::test::child<QLabel>(panel.column(), QStringLiteral("Label%1").arg(10))),
              "58");
    EXPECT_EQ(host.text(dm::test::child<QLabel>(panel.column(), QStringLiteral("Label%1").arg(13))),
              "61");
    EXPECT_EQ(dm::test::numberShownAt(host.stripImage, 64 * 3 + 5), 61);

    host.chooseMode(EditingMode::Doors);
    // The Doors range is 0 … 4, so the earlier value 58 is cut to 4.
    EXPECT_EQ(dm::test::child<QScrollBar>(panel.column(), "ScrollBar3").maximum(), 4);
    EXPECT_EQ(dm::test::child<QScrollBar>(panel.column(), "ScrollBar3").value(), 4);
    // In Doors mode Label10 is hidden and Labels 11 and 13 carry the slot numbers 4 and 5.
    EXPECT_FALSE(
        dm::test::child<QLabel>(panel.column(), QStringLiteral("Label%1").arg(10)).isVisible());
    EXPECT_TRUE(
        dm::test::child<QLabel>(panel.column(), QStringLiteral("Label%1").arg(11)).isVisible());
    EXPECT_EQ(host.text(dm::test::child<QLabel>(panel.column(), QStringLiteral("Label%1").arg(11))),
              "4");
    EXPECT_EQ(host.text(dm::test::child<QLabel>(panel.column(), QStringLiteral("Label%1").arg(13))),
              "5");
    EXPECT_EQ(dm::test::numberShownAt(host.stripImage, 200), 105);

    host.chooseMode(EditingMode::Terrain);
    EXPECT_TRUE(dm::test::child<QLineEdit>(panel.column(), "Edit8").isVisible());
    EXPECT_FALSE(
        dm::test::child<QLabel>(panel.column(), QStringLiteral("Label%1").arg(11)).isVisible());
    // Back in Terrain mode the strip is cleared to the button face colour.
    EXPECT_EQ(host.stripImage.pixel(10, 10), dm::buttonFace(*host.clientArea));
}

TEST(SidePanel, StripClickPicksASlotAndEnablesChangeUntilTheModeChanges) {
    PanelHost host;
    dm::SidePanel& panel = *host.panel;
    host.chooseMode(EditingMode::Textures);
    dm::test::child<QScrollBar>(panel.column(), "ScrollBar3").setValue(10);
    // The expected slot 12 is the scroll value 10 plus the row index 2, since 130 / 64 = 2.
    click(host, {100, 140 + 130});
    EXPECT_EQ(host.view.SelectedTextureSlot, 12);
    EXPECT_TRUE(dm::test::child<QPushButton>(panel.column(), "Button12").isEnabled());
    // The ring starts at row 128, the top of the third 64-pixel row.
    EXPECT_EQ(host.stripImage.pixel(0, 128), kRed);
    EXPECT_EQ(host.view.SelectedTile.x, -1); // a strip click selects no tile
    host.chooseMode(EditingMode::Doors);
    // A mode change takes the picked slot away, so Change is disabled again.
    EXPECT_FALSE(dm::test::child<QPushButton>(panel.column(), "Button12").isEnabled());
}

// Records what the object side is told.
struct RecordingObjectSide : dm::ObjectSide {
    // Each call is appended in the order it comes, so tests can check both the count and the
    // sequence.
    std::vector<dm::WindowClick> clicks;
    std::vector<dm::ModeChange> changes;
    void windowClicked(const dm::WindowClick& click) override { clicks.push_back(click); }
    void modeChanged(const dm::ModeChange& change) override { changes.push_back(change); }
};

TEST(SidePanel, TheObjectSideHearsOfClicksAndModeChanges) {
    PanelHost host;
    RecordingObjectSide objects;
    // Attached before any mode change, so both later changes are recorded.
    host.panel->setObjectSide(objects);
    const dm::ObjectIndex first = 300;
    // Gives tile (10, 50) a first object, which the Objects-mode click should hand on.
    host.tiles().setTile(10, 50, TileWord::FirstObject, first);
    host.chooseMode(EditingMode::Objects);
    click(host, centreOf(10, 50));
    host.chooseMode(EditingMode::Textures);
    click(host, {100, 150});
    ASSERT_EQ(objects.clicks.size(), 2u);
    // The Objects-mode tile click asks for the object tree built from the tile's first object.
    EXPECT_EQ(objects.clicks[0].tree, dm::ObjectTreeAction::Build);
    EXPECT_EQ(objects.clicks[0].treeFirst, first);
    EXPECT_EQ(objects.clicks[1].kind, dm::ClickKind::Strip);
    ASSERT_EQ(objects.changes.size(), 2u);
    // The Objects mode keeps the object commands enabled, and the switch to Textures disables
    // them.
    EXPECT_FALSE(objects.changes[0].disableObjectCommands);
    EXPECT_TRUE(objects.changes[1].disableObjectCommands);
}

} // namespace
