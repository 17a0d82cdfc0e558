/*
 * Drives the Select Texture dialog (TForm10) through the SidePanel the way a user does. The user
 * picks the mode in ComboBox1, scrolls the strip with ScrollBar3, clicks a strip slot and presses
 * Button12 ("Change"). They then scroll ScrollBar1, click the picture list, and leave with Button1
 * (OK), Button2 (Cancel), Escape or the close box. The tests check the layout, that the main
 * window is disabled while the dialog is open, that only OK stores the choice, and that each
 * opening starts afresh. Pictures are checked by grabbing what the dialog paints and reading each
 * colour's number back.
 */
#include "common/scripted_prompts.h"
#include "find_child.h"
#include "numbered_pictures.h"
#include "qt_test_application.h"
#include "test_mouse.h"
#include "viewforms/select_texture_dialog.h"
#include "viewforms/side_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using dm::EditingMode;
using dm::test::child;

// The main window's side panel over an open level whose slots hold their own numbers, with 300
// textures and 8 door pictures; the main window is shown, so the dialog can disable it.
struct Host {
    // Members are built in declaration order, so the level exists before door and map are given
    // *level, and mainWindow exists before the widgets parented to it.
    QApplication& application = dm::test::qtApplication();
    dm::ScriptedPrompts prompts;
    std::unique_ptr<dm::CurrentLevel> level = std::make_unique<dm::CurrentLevel>();
    dm::EditHistory history;
    dm::LevelEditDoor door{*level, history};
    dm::MapView view;
    dm::RgbSurface mapImage{384, 384};
    dm::RgbSurface stripImage{64, 256};
    dm::test::NumberedPictures pictures;
    QWidget mainWindow;
    // As children of mainWindow, clientArea and map are deleted by Qt along with it.
    QWidget* clientArea = new QWidget(&mainWindow);
    dm::MapArea* map = new dm::MapArea(view, mapImage, *level, clientArea);
    dm::SidePanel* panel;

    // The counts go to NumberedPictures; Host(2, 1) builds a short file.
    explicit Host(int textureCount = 300, int doorCount = 8) : pictures(textureCount, doorCount) {
        // Each slot holds its own number, so an expected map is setSlotsInOrder plus the one
        // stored change.
        level->textureMap.setSlotsInOrder();
        level->levelNumber = 0;
        mainWindow.resize(638, 426);
        clientArea->setGeometry(0, 0, 638, 426);
        panel = new dm::SidePanel({*level, door, view, *map, stripImage, pictures.view()}, prompts,
                                  *clientArea, mainWindow, dm::RgbSurface(64, 256));
        mainWindow.show();
    }

    dm::TForm10& dialog() { return panel->Form10(); }
    // Children are found by object name, so renaming a widget in the dialog breaks these lookups.
    QWidget& list() { return child<QWidget>(dialog(), "PickerImage"); }
    QScrollBar& scrollBar1() { return child<QScrollBar>(dialog(), "ScrollBar1"); }
    QLabel& label(int number) {
        return child<QLabel>(dialog(), QStringLiteral("Label%1").arg(number));
    }
    QPushButton& button(int number) {
        return child<QPushButton>(dialog(), QStringLiteral("Button%1").arg(number));
    }
    // Label1 … Label4 stand beside the four 64-row places, from top to bottom.
    std::array<std::string, 4> labels() {
        std::array<std::string, 4> texts;
        for (int i = 0; i < 4; ++i)
            texts[static_cast<std::size_t>(i)] = label(i + 1).text().toStdString();
        return texts;
    }
    void clickButton(int number) { QTest::mouseClick(&button(number), Qt::LeftButton); }
    // A click at a position of the picture list, as the user makes it.
    void clickList(int x, int y) { dm::test::leftPress(list(), {x, y}); }
    // The list as the dialog shows it on the screen.
    QImage shownList() { return dialog().grab(list().geometry()).toImage(); }
    // Reads column 30 of row y of the painted list and converts the colour back to the picture
    // number it encodes.
    int numberShownAt(int y) {
        const QRgb colour = shownList().pixel(30, y);
        return dm::test::numberOfColour({static_cast<std::uint8_t>(qRed(colour)),
                                         static_cast<std::uint8_t>(qGreen(colour)),
                                         static_cast<std::uint8_t>(qBlue(colour))});
    }
    // Picks a slot in the strip of `mode` scrolled to `position`, then presses "Change".
    void change(EditingMode mode, int position, int clickY) {
        // The combo box index is the EditingMode value, so its items must follow the enum's order.
        dm::test::child<QComboBox>(panel->column(), "ComboBox1")
            .setCurrentIndex(static_cast<int>(mode));
        dm::test::child<QScrollBar>(panel->column(), "ScrollBar3").setValue(position);
        // Strip row clickY sits 140 pixels down in window coordinates, so this picks the slot at
        // that row of the strip.
        panel->FormMouseDown(100, 140 + clickY);
        dm::test::child<QPushButton>(panel->column(), "Button12").click();
    }
};

TEST(SelectTextureDialog, LabelsStandBesideTheirPicturesWithTheScrollBarOnTheRight) {
    Host host;
    host.change(EditingMode::Textures, 0, 10);
    dm::TForm10& dialog = host.dialog();
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()); // a fixed size
    const QRect list = host.list().geometry();
    EXPECT_EQ(list.size(), QSize(64, 256));
    const QRect bar = host.scrollBar1().geometry();
    // QRect::topRight is the last column inside the list, so + 1 puts the bar right against it.
    EXPECT_EQ(bar.topLeft(), list.topRight() + QPoint(1, 0));
    EXPECT_EQ(bar.height(), 256);
    for (int number = 1; number <= 4; ++number) {
        const QRect label = host.label(number).geometry();
        EXPECT_LE(label.right(), list.left()) << number;
        // Each label is centred on row 31 of its 64-row place.
        EXPECT_EQ(label.center().y(), list.top() + 64 * (number - 1) + 31) << number;
    }
    for (int number = 1; number <= 2; ++number)
        EXPECT_GT(host.button(number).mapTo(&dialog, QPoint()).y(), list.bottom()) << number;
    EXPECT_EQ(host.button(1).text(), "OK");
    EXPECT_EQ(host.button(2).text(), "Cancel");
}

TEST(SelectTextureDialog, StoresTheChosenTextureIntoThePickedSlot) {
    Host host;
    dm::TForm10& dialog = host.dialog();
    // Row 130 of the strip at scroll 10 is slot 12.
    host.change(EditingMode::Textures, 10, 130); // the third picture: slot 12
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_FALSE(host.mainWindow.isEnabled());
    EXPECT_EQ(dialog.windowTitle(), "Select Texture");
    // 300 textures minus four visible places.
    EXPECT_EQ(host.scrollBar1().maximum(), 296);
    EXPECT_EQ(host.labels(), (std::array<std::string, 4>{"0", "1", "2", "3"}));
    // OK stays disabled until a picture is chosen.
    EXPECT_FALSE(host.button(1).isEnabled());

    host.scrollBar1().setValue(100);
    EXPECT_EQ(host.labels(), (std::array<std::string, 4>{"100", "101", "102", "103"}));
    // (30, 94) lies in place 1, picture 100 + 1 = 101, which then shows framed at (0, 64).
    host.clickList(30, 64 + 30); // the second picture
    EXPECT_TRUE(host.button(1).isEnabled());
    EXPECT_EQ(host.numberShownAt(70), 101);
    EXPECT_EQ(host.shownList().pixel(0, 64), qRgb(255, 0, 0)); // its frame

    host.clickButton(1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
    dm::TextureMapBlock expected;
    expected.setSlotsInOrder();
    expected.setTextureSlot(12, 101);
    // Only slot 12 differs from the in-order map.
    EXPECT_EQ(host.level->textureMap, expected);
    // Drawn again (here by scrolling away and back), the strip shows the new picture in the third
    // place; "Change" stays enabled.
    dm::test::child<QScrollBar>(host.panel->column(), "ScrollBar3").setValue(11);
    // Changing the strip scroll redraws stripImage, which now shows picture 101 at row 130 in
    // place 2.
    dm::test::child<QScrollBar>(host.panel->column(), "ScrollBar3").setValue(10);
    EXPECT_EQ(dm::test::numberShownAt(host.stripImage, 130), 101);
    EXPECT_TRUE(dm::test::child<QPushButton>(host.panel->column(), "Button12").isEnabled());
}

TEST(SelectTextureDialog, StoresTheChosenDoorPictureIntoTheLastDoorSlot) {
    Host host;
    dm::TForm10& dialog = host.dialog();
    // Row 200 is the lower door picture, slot 5 at scroll 4.
    host.change(EditingMode::Doors, 4, 200); // the lower picture: slot 5
    EXPECT_EQ(dialog.windowTitle(), "Select Door");
    // 8 door pictures minus the two shown at once.
    EXPECT_EQ(host.scrollBar1().maximum(), 6);
    EXPECT_EQ(host.labels(), (std::array<std::string, 4>{"", "0", "", "1"}));
    host.scrollBar1().setValue(2);
    // At position 2, row 128 begins the lower picture, door 3.
    host.clickList(0, 128); // the second picture: 3
    host.clickButton(1);
    dm::TextureMapBlock expected;
    expected.setSlotsInOrder();
    expected.setDoorSlot(5, 3);
    EXPECT_EQ(host.level->textureMap, expected);
}

TEST(SelectTextureDialog, CancelEscapeAndTheCloseBoxStoreNothing) {
    Host host;
    dm::TForm10& dialog = host.dialog();
    const dm::TextureMapBlock before = host.level->textureMap;
    host.change(EditingMode::Textures, 0, 10);
    host.clickList(20, 10);
    host.clickButton(2);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
    EXPECT_EQ(host.level->textureMap, before);

    // Each other way out is tried after reopening with a picture chosen; each must also store
    // nothing and re-enable the main window.
    const std::pair<const char*, std::function<void()>> otherWays[] = {
        {"the close box", [&] { dialog.close(); }},
        {"Escape", [&] { QTest::keyClick(&dialog, Qt::Key_Escape); }},
    };
    for (const auto& [name, leave] : otherWays) {
        SCOPED_TRACE(name);
        dm::test::child<QPushButton>(host.panel->column(), "Button12")
            .click(); // "Change" stays enabled for the same slot
        ASSERT_TRUE(dialog.isVisible());
        host.clickList(20, 10);
        leave();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(host.mainWindow.isEnabled());
        EXPECT_EQ(host.level->textureMap, before);
    }
}

TEST(SelectTextureDialog, EachOpeningShowsItsModeFromPictureZero) {
    Host host;
    dm::TForm10& dialog = host.dialog();
    host.change(EditingMode::Textures, 0, 10);
    host.scrollBar1().setValue(40);
    host.clickList(20, 10);
    host.clickButton(2);

    // The scroll of 40 and the choice from the texture opening are gone: the door opening starts
    // at 0 with OK disabled, door 0 (read as 100) on top and door 1 below.
    host.change(EditingMode::Doors, 0, 10);
    EXPECT_EQ(dialog.windowTitle(), "Select Door");
    EXPECT_EQ(host.scrollBar1().value(), 0);
    EXPECT_EQ(host.labels(), (std::array<std::string, 4>{"", "0", "", "1"}));
    EXPECT_FALSE(host.button(1).isEnabled());
    EXPECT_EQ(host.numberShownAt(10), 100);
    EXPECT_EQ(host.numberShownAt(250), 101);
}

TEST(SelectTextureDialog, OpensWithTheRangeThatExistsForShortFiles) {
    // With two textures and one door picture, every scroll bar maximum is 0.
    Host host(2, 1);
    dm::TForm10& dialog = host.dialog();
    host.change(EditingMode::Textures, 0, 10);
    EXPECT_EQ(dialog.windowTitle(), "Select Texture");
    EXPECT_EQ(host.scrollBar1().maximum(), 0);
    EXPECT_EQ(host.labels(), (std::array<std::string, 4>{"0", "1", "", ""}));
    // Row 192 is place 3, past the two textures, so clicking it chooses nothing; row 64 chooses
    // texture 1.
    host.clickList(20, 64 * 3);
    EXPECT_FALSE(host.button(1).isEnabled());
    host.clickList(20, 64);
    EXPECT_TRUE(host.button(1).isEnabled());
    host.clickButton(2);

    // Row 200 at scroll 0 picks door slot 1; the one door picture gets the single label "0".
    host.change(EditingMode::Doors, 0, 200);
    EXPECT_EQ(host.scrollBar1().maximum(), 0);
    EXPECT_EQ(host.labels(), (std::array<std::string, 4>{"", "0", "", ""}));
    host.clickButton(2);
}

} // namespace
