/*
 * Drives the Select Texture dialog through the real side panel inside a shown Qt window. Host
 * wires a level, its edit door, the view, the map area and the numbered pictures into a SidePanel.
 * change() picks a strip slot and presses Change, which opens the dialog. Each test then scrolls
 * and clicks in the dialog and checks its labels, its OK state and the picker it draws. It also
 * checks what OK, Cancel or the close box store in the level's texture map.
 */
#include "common/scripted_prompts.h"
#include "numbered_pictures.h"
#include "qt_test_application.h"
#include "view/select_texture_dialog.h"
#include "view/side_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

using dm::EditingMode;

// The main window's side panel over an open level whose slots hold their own numbers, with 300
// textures and 8 door pictures; the main window is shown, so the dialog can disable it.
struct Host {
    QApplication& application = dm::test::qtApplication();
    dm::ScriptedPrompts prompts;
    // Members are built in declaration order, so the level exists before door and map, which take
    // references to it.
    std::unique_ptr<dm::CurrentLevel> level = std::make_unique<dm::CurrentLevel>();
    dm::EditHistory history;
    dm::LevelEditDoor door{*level, history};
    dm::MapView view;
    dm::RgbSurface mapImage{384, 384};
    dm::RgbSurface stripImage{64, 256};
    dm::test::NumberedPictures pictures;
    QWidget mainWindow;
    QWidget* clientArea = new QWidget(&mainWindow);
    // Qt parents own these widgets: clientArea belongs to mainWindow and map to clientArea, so
    // both are deleted with mainWindow.
    dm::MapArea* map = new dm::MapArea(view, mapImage, *level, clientArea);
    dm::SidePanel* panel;

    explicit Host(int textureCount = 300, int doorCount = 8) : pictures(textureCount, doorCount) {
        level->textureMap.setSlotsInOrder();
        level->levelNumber = 0;
        mainWindow.resize(638, 426);
        clientArea->setGeometry(0, 0, 638, 426);
        panel = new dm::SidePanel({*level, door, view, *map, stripImage, pictures.view()}, prompts,
                                  *clientArea, mainWindow, dm::RgbSurface(64, 256));
        mainWindow.show();
    }

    dm::TForm10& dialog() { return panel->Form10(); }
    std::array<std::string, 4> labels() {
        std::array<std::string, 4> texts;
        for (int i = 0; i < 4; ++i)
            texts[static_cast<std::size_t>(i)] = dialog().Label(i + 1).text().toStdString();
        return texts;
    }
    // Picks a slot in the strip of `mode` scrolled to `position`, then presses "Change".
    void change(EditingMode mode, int position, int clickY) {
        // The combo box index is the EditingMode value. FormMouseDown takes panel coordinates with
        // the strip starting at y 140, so clickY is a row within the strip.
        panel->ComboBox1().setCurrentIndex(static_cast<int>(mode));
        panel->ScrollBar3().setValue(position);
        panel->FormMouseDown(100, 140 + clickY);
        panel->Button12().click();
    }
};

TEST(SelectTextureDialog, HasItsLayout) {
    Host host;
    dm::TForm10& dialog = host.dialog();
    EXPECT_EQ(dialog.size(), QSize(239, 353));
    EXPECT_EQ(dialog.ScrollBar1().geometry(), QRect(144, 20, 17, 256));
    EXPECT_EQ(dialog.Label(1).pos(), QPoint(16, 48));
    EXPECT_EQ(dialog.Label(2).pos(), QPoint(16, 112));
    EXPECT_EQ(dialog.Label(3).pos(), QPoint(16, 170));
    EXPECT_EQ(dialog.Label(4).pos(), QPoint(16, 232));
    EXPECT_EQ(dialog.Button1().text(), "OK");
    EXPECT_EQ(dialog.Button2().text(), "Cancel");
    EXPECT_GT(dialog.Button1().y(), 276);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(SelectTextureDialog, StoresTheChosenTextureIntoThePickedSlot) {
    Host host;
    dm::TForm10& dialog = host.dialog();
    // Strip textures are 64 pixels high, so row 130 is the third picture (130 / 64 = 2), which is
    // slot 12 at scroll 10.
    host.change(EditingMode::Textures, 10, 130); // the third picture: slot 12
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_FALSE(host.mainWindow.isEnabled());
    EXPECT_EQ(dialog.windowTitle(), "Select Texture");
    // 300 textures with four shown make 296 the last start position.
    EXPECT_EQ(dialog.ScrollBar1().maximum(), 296);
    EXPECT_EQ(host.labels(), (std::array<std::string, 4>{"0", "1", "2", "3"}));
    EXPECT_FALSE(dialog.Button1().isEnabled());

    dialog.ScrollBar1().setValue(100);
    EXPECT_EQ(host.labels(), (std::array<std::string, 4>{"100", "101", "102", "103"}));
    // Dialog pictures start at y 20 and are 64 high, so y 114 hits the second place, picture 101
    // at scroll 100.
    dialog.FormMouseDown(110, 20 + 64 + 30); // the second picture
    EXPECT_TRUE(dialog.Button1().isEnabled());
    // Row 70 lies in the second picture. The pure red at (0, 64) differs from picture 101's own
    // colour (101, 0, 0), so the chosen picture is marked there.
    EXPECT_EQ(dm::test::numberShownAt(dialog.PickerImage(), 70), 101);
    EXPECT_EQ(dialog.PickerImage().pixel(0, 64), (dm::Rgb{255, 0, 0}));

    dialog.Button1().click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
    dm::TextureMapBlock expected;
    expected.setSlotsInOrder();
    expected.setTextureSlot(12, 101);
    EXPECT_EQ(host.level->textureMap, expected);
    // Drawn again (here by scrolling away and back), the strip shows the new picture in the third
    // place; "Change" stays enabled.
    host.panel->ScrollBar3().setValue(11);
    host.panel->ScrollBar3().setValue(10);
    EXPECT_EQ(dm::test::numberShownAt(host.stripImage, 130), 101);
    EXPECT_TRUE(host.panel->Button12().isEnabled());
}

TEST(SelectTextureDialog, StoresTheChosenDoorPictureIntoTheLastDoorSlot) {
    Host host;
    dm::TForm10& dialog = host.dialog();
    // Door pictures in the strip are 128 high, so row 200 is the lower one, slot 4 + 1 = 5.
    host.change(EditingMode::Doors, 4, 200); // the lower picture: slot 5
    EXPECT_EQ(dialog.windowTitle(), "Select Door");
    // With 8 door pictures and two shown, 6 is the last start position.
    EXPECT_EQ(dialog.ScrollBar1().maximum(), 6);
    EXPECT_EQ(host.labels(), (std::array<std::string, 4>{"", "0", "", "1"}));
    dialog.ScrollBar1().setValue(2);
    // y 148 is 128 below the list top, which is the second picture, so at scroll 2 it is door
    // picture 3.
    dialog.FormMouseDown(80, 20 + 128); // the second picture: 3
    dialog.Button1().click();
    dm::TextureMapBlock expected;
    expected.setSlotsInOrder();
    expected.setDoorSlot(5, 3);
    EXPECT_EQ(host.level->textureMap, expected);
}

TEST(SelectTextureDialog, CancelAndTheCloseBoxStoreNothing) {
    Host host;
    dm::TForm10& dialog = host.dialog();
    const dm::TextureMapBlock before = host.level->textureMap;
    // y 30 lies in the first picture, so a choice exists when Cancel and later the close box
    // dismiss the dialog. Neither may store it.
    host.change(EditingMode::Textures, 0, 10);
    dialog.FormMouseDown(100, 30);
    dialog.Button2().click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
    EXPECT_EQ(host.level->textureMap, before);

    host.panel->Button12().click(); // "Change" stays enabled for the same slot
    ASSERT_TRUE(dialog.isVisible());
    dialog.FormMouseDown(100, 30);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
    EXPECT_EQ(host.level->textureMap, before);
}

TEST(SelectTextureDialog, EachOpeningShowsItsModeFromPictureZero) {
    Host host;
    dm::TForm10& dialog = host.dialog();
    host.change(EditingMode::Textures, 0, 10);
    // The scroll position and choice from this texture opening must not carry into the door
    // opening that follows.
    dialog.ScrollBar1().setValue(40);
    dialog.FormMouseDown(100, 30);
    dialog.Button2().click();

    host.change(EditingMode::Doors, 0, 10);
    EXPECT_EQ(dialog.windowTitle(), "Select Door");
    EXPECT_EQ(dialog.ScrollBar1().value(), 0);
    EXPECT_EQ(host.labels(), (std::array<std::string, 4>{"", "0", "", "1"}));
    EXPECT_FALSE(dialog.Button1().isEnabled());
    EXPECT_EQ(dialog.picker().chosenPicture(), -1);
    // Door d fills palette index 100 + d, so row 10 shows door 0 and row 250 shows door 1.
    EXPECT_EQ(dm::test::numberShownAt(dialog.PickerImage(), 10), 100);
    EXPECT_EQ(dm::test::numberShownAt(dialog.PickerImage(), 250), 101);
}

TEST(SelectTextureDialog, OpensWithTheRangeThatExistsForShortFiles) {
    Host host(2, 1);
    dm::TForm10& dialog = host.dialog();
    host.change(EditingMode::Textures, 0, 10);
    EXPECT_EQ(dialog.windowTitle(), "Select Texture");
    // Two textures fit in the four places, so there is no scroll range.
    EXPECT_EQ(dialog.ScrollBar1().maximum(), 0);
    EXPECT_EQ(host.labels(), (std::array<std::string, 4>{"0", "1", "", ""}));
    // y 212 is the fourth place, which holds no texture, so the click chooses nothing. y 84 is
    // texture 1.
    dialog.FormMouseDown(100, 20 + 64 * 3);
    EXPECT_FALSE(dialog.Button1().isEnabled());
    dialog.FormMouseDown(100, 20 + 64);
    EXPECT_TRUE(dialog.Button1().isEnabled());
    dialog.Button2().click();

    // One door picture gives a maximum of 0 and a single label, in the second place.
    host.change(EditingMode::Doors, 0, 200);
    EXPECT_EQ(dialog.ScrollBar1().maximum(), 0);
    EXPECT_EQ(host.labels(), (std::array<std::string, 4>{"", "0", "", ""}));
    dialog.Button2().click();
}

} // namespace
