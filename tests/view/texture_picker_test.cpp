/*
 * Checks TexturePicker, the model behind the picture chooser. open takes the mode, textures or
 * doors, from the slot selected in MapView and resets the list. scrollTo and labels move through
 * four 64-row places, click chooses a picture, and render draws the places with the chosen one
 * framed. store then writes the choice into the picked slot of a TextureMapBlock. NumberedPictures
 * paints each picture in a colour that numberShownAt reads back; in these expectations, door
 * picture d reads as 100 + d.
 */
#include "numbered_pictures.h"
#include "render_test_data.h"
#include "view/picture_strip.h"
#include "view/texture_picker.h"

#include <gtest/gtest.h>

namespace {

using dm::PickerMode;
using dm::Point;
using dm::Rgb;

using dm::test::kRed;
// Fill for places without a picture, which pictureAt reads as -1.
constexpr Rgb kBackground{212, 208, 200};

using dm::test::NumberedPictures;

int pictureAt(const dm::RgbSurface& image, int y) {
    return dm::test::numberShownAt(image, y);
}

// The middle of list place `place` in the mode's place height.
Point placeCentre(int place, int placeHeight) {
    // E.g. place 1 with height 64 gives (30, 96).
    return {30, placeHeight * place + placeHeight / 2};
}

TEST(TexturePicker, TextureSlotExampleStoresTheChosenTexture) {
    const NumberedPictures pictures(300, 8);
    dm::MapView view;
    view.EditMode = dm::EditingMode::Textures;
    view.StripScroll = 10;
    // Row 130 lies in place 130 / 64 = 2, and scroll 10 makes that place slot 12.
    dm::pickStripSlot(view, 130); // the third picture of the strip
    ASSERT_EQ(view.SelectedTextureSlot, 12);

    dm::TexturePicker picker;
    picker.open(view, pictures.view());
    EXPECT_EQ(picker.mode(), PickerMode::Textures);
    EXPECT_EQ(picker.caption(), "Select Texture");
    // 300 textures minus the 4 places shown at once.
    EXPECT_EQ(picker.lastPosition(), 296);
    EXPECT_EQ(picker.chosenPicture(), -1);
    picker.scrollTo(100);
    EXPECT_EQ(picker.labels(), (std::array<std::string, 4>{"100", "101", "102", "103"}));
    // (30, 96) is in place 1, so at position 100 the click chooses picture 101.
    EXPECT_TRUE(picker.click(placeCentre(1, 64)));
    EXPECT_EQ(picker.chosenPicture(), 101);

    dm::RgbSurface image(64, 256, Rgb{1, 2, 3});
    picker.render(pictures.view(), image, kBackground);
    EXPECT_EQ(pictureAt(image, 10), 100);
    EXPECT_EQ(pictureAt(image, 64 + 10), 101);
    EXPECT_EQ(pictureAt(image, 192 + 63), 103);
    // The frame spans rows 64 … 126 and columns 0 … 62, one short of the place's last row and
    // column.
    EXPECT_EQ(image.pixel(0, 64), kRed); // the frame of the chosen picture: rows 64 … 126
    EXPECT_EQ(image.pixel(62, 126), kRed);
    EXPECT_NE(image.pixel(63, 64), kRed);
    EXPECT_NE(image.pixel(10, 127), kRed);

    dm::TextureMapBlock slots;
    // After store, only slot 12 should differ from this starting map.
    slots.setSlotsInOrder();
    dm::TextureMapBlock expected = slots;
    expected.setTextureSlot(12, 101);
    picker.store(slots, view);
    EXPECT_EQ(slots, expected);
}

TEST(TexturePicker, DoorSlotTakesTheChosenPictureInItsByte) {
    const NumberedPictures pictures(300, 8);
    dm::MapView view;
    view.EditMode = dm::EditingMode::Doors;
    view.StripScroll = 4;
    // Row 200 lies in the lower 128-row half, so at scroll 4 this picks door slot 5.
    dm::pickStripSlot(view, 200); // the lower picture: slot 5

    dm::TexturePicker picker;
    picker.open(view, pictures.view());
    EXPECT_EQ(picker.mode(), PickerMode::Doors);
    EXPECT_EQ(picker.caption(), "Select Door");
    // 8 door pictures minus the 2 shown at once.
    EXPECT_EQ(picker.lastPosition(), 6);
    // A door picture fills two places, so only places 1 and 3 carry a label.
    EXPECT_EQ(picker.labels(), (std::array<std::string, 4>{"", "0", "", "1"}));
    picker.scrollTo(2);
    EXPECT_EQ(picker.labels(), (std::array<std::string, 4>{"", "2", "", "3"}));
    // Points left of, right of and below the 64 × 256 list choose nothing; (63, 255), the list's
    // last pixel, lies in the lower picture at position 2 + 1 = 3.
    EXPECT_FALSE(picker.click({-1, 80}));
    EXPECT_FALSE(picker.click({64, 80}));
    EXPECT_FALSE(picker.click({20, 256}));
    EXPECT_EQ(picker.chosenPicture(), -1);
    EXPECT_TRUE(picker.click({63, 255}));
    EXPECT_EQ(picker.chosenPicture(), 3);

    dm::RgbSurface image(64, 256);
    picker.render(pictures.view(), image, kBackground);
    EXPECT_EQ(pictureAt(image, 0), 102);
    EXPECT_EQ(pictureAt(image, 255), 103);
    EXPECT_EQ(image.pixel(0, 128), kRed); // rows 128 … 254
    EXPECT_EQ(image.pixel(30, 254), kRed);

    dm::TextureMapBlock slots;
    slots.setSlotsInOrder();
    dm::TextureMapBlock expected = slots;
    // The door slot takes the picture number 3 as its byte.
    expected.setDoorSlot(5, 3);
    picker.store(slots, view);
    EXPECT_EQ(slots, expected);
}

TEST(TexturePicker, OpeningStartsAfreshInTheModeOfThePickedSlot) {
    const NumberedPictures pictures(300, 8);
    dm::MapView view;
    view.SelectedTextureSlot = 3;
    dm::TexturePicker picker;
    picker.open(view, pictures.view());
    picker.scrollTo(50);
    ASSERT_TRUE(picker.click(placeCentre(0, 64)));

    // With no texture slot selected and door slot 1 selected, the picker opens in Doors mode at
    // position 0, forgetting the earlier scroll and choice.
    view.SelectedTextureSlot = -1;
    view.SelectedDoorSlot = 1;
    picker.open(view, pictures.view());
    EXPECT_EQ(picker.mode(), PickerMode::Doors);
    EXPECT_EQ(picker.position(), 0);
    EXPECT_EQ(picker.chosenPicture(), -1);
    EXPECT_EQ(picker.labels(), (std::array<std::string, 4>{"", "0", "", "1"}));
    dm::TextureMapBlock slots;
    const dm::TextureMapBlock before = slots;
    picker.store(slots, view); // nothing chosen: nothing stored
    EXPECT_EQ(slots, before);
}

struct ShortFileCase {
    int textures;
    int doors;
    PickerMode mode;
    std::array<std::string, 4> labels;
    std::array<int, 4> shown; // the picture at each place's top row, -1 for the background
};

// With fewer pictures than places, lastPosition is 0, scrollTo(3) is held at 0, and places past
// the last picture stay blank and unlabelled; one door picture covers places 0 and 1, so both read
// 100.
TEST(TexturePicker, ShortFilesListOnlyThePicturesTheyHave) {
    const std::vector<ShortFileCase> cases = {
        {2, 2, PickerMode::Textures, {"0", "1", "", ""}, {0, 1, -1, -1}},
        {0, 2, PickerMode::Textures, {"", "", "", ""}, {-1, -1, -1, -1}},
        {4, 1, PickerMode::Doors, {"", "0", "", ""}, {100, 100, -1, -1}},
        {4, 0, PickerMode::Doors, {"", "", "", ""}, {-1, -1, -1, -1}},
    };
    for (const ShortFileCase& c : cases) {
        const NumberedPictures pictures(c.textures, c.doors);
        dm::MapView view;
        // Exactly one slot is selected, which sets the mode that open picks.
        view.SelectedTextureSlot = c.mode == PickerMode::Textures ? 0 : -1;
        view.SelectedDoorSlot = c.mode == PickerMode::Doors ? 0 : -1;
        dm::TexturePicker picker;
        picker.open(view, pictures.view());
        EXPECT_EQ(picker.lastPosition(), 0);
        picker.scrollTo(3);
        EXPECT_EQ(picker.position(), 0);
        EXPECT_EQ(picker.labels(), c.labels);
        dm::RgbSurface image(64, 256);
        picker.render(pictures.view(), image, kBackground);
        for (int place = 0; place < 4; ++place)
            EXPECT_EQ(pictureAt(image, 64 * place), c.shown[static_cast<std::size_t>(place)])
                << c.textures << "/" << c.doors << ", place " << place;
        // The places without a picture cannot be chosen.
        EXPECT_FALSE(picker.click({20, 255}));
        EXPECT_EQ(picker.chosenPicture(), -1);
    }
}

} // namespace
