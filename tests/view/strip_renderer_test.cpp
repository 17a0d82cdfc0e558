/*
 * Checks the texture and door strip renderers, which draw slot pictures into a 64 × 256 surface
 * starting at MapView::StripScroll and outline the selected slot in kRed, along with clearStrip
 * and renderStripOfMode. Pictures fills the palette and both picture stores so that each pixel's
 * colour depends on its picture and its position. It also maps slots to pictures other than their
 * own numbers. Each expected colour is recomputed through the same slot map and palette. Strips
 * start filled with kUntouched, so any pixel a renderer skips stays recognisable.
 */
#include "view/strip_renderer.h"
#include "view/window_paint.h"

#include "render_test_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using dm::Rgb;

using dm::test::kRed;
using dm::test::kUntouched;

// Pictures whose every pixel tells which picture and position it came from.
struct Pictures {
    dm::Palette palette;
    std::unique_ptr<dm::TextureImages> textures = std::make_unique<dm::TextureImages>();
    std::unique_ptr<dm::DoorImages> doors = std::make_unique<dm::DoorImages>();
    dm::TextureMapBlock slots;

    Pictures() {
        // Entry c gets red c, so all 256 entries differ and each palette index yields its own
        // colour.
        for (std::size_t c = 0; c < dm::Palette::ColourCount; ++c) {
            palette.Bytes[3 * c] = static_cast<std::uint8_t>(c);
            palette.Bytes[3 * c + 1] = static_cast<std::uint8_t>(255 - c);
            palette.Bytes[3 * c + 2] = static_cast<std::uint8_t>(c * 7);
        }
        // Texture pictures take 4096 bytes each, read as 64 × 64; the value mixes the picture
        // number (i / 4096), the column (i % 64) and the row (i / 64 % 64), wrapping at 256.
        for (std::size_t i = 0; i < textures->Pixels.size(); ++i)
            textures->Pixels[i] =
                static_cast<std::uint8_t>(i / 4096 * 5 + i % 64 + i / 64 % 64 * 3);
        // Door pictures take 2048 bytes each, 32 columns by 64 rows, mixed the same way with other
        // weights.
        for (std::size_t i = 0; i < doors->Pixels.size(); ++i)
            doors->Pixels[i] = static_cast<std::uint8_t>(i / 2048 * 13 + i % 32 * 2 + i / 32 % 64);
        // Texture slot s holds picture 300 + 2s and door slot s holds picture 20 + s, so a
        // renderer that drew picture number s itself would show the wrong colours.
        for (int slot = 0; slot < dm::kTextureSlotCount; ++slot)
            slots.setTextureSlot(slot, static_cast<std::uint16_t>(300 + 2 * slot));
        for (int slot = 0; slot < dm::kDoorSlotCount; ++slot)
            slots.setDoorSlot(slot, static_cast<std::uint8_t>(20 + slot));
    }
    dm::StripPictures view() const { return {slots, palette, *textures, *doors}; }

    // The colour a renderer should show for pixel (x, y) of the texture picture in `slot`: slot
    // map, then picture store, then palette.
    Rgb texturePixel(int slot, int x, int y) const {
        return dm::paletteColour(palette, textures->pixel(slots.textureSlot(slot), x, y));
    }
    Rgb doorPixel(int slot, int x, int y) const {
        return dm::paletteColour(palette, doors->pixel(slots.doorSlot(slot), x, y));
    }
};

// Entry n occupies bytes 3n, 3n + 1 and 3n + 2 as red, green and blue.
TEST(PaletteColour, ReadsTheThreeBytesOfTheEntry) {
    dm::Palette palette;
    palette.Bytes[3 * 200] = 252;
    palette.Bytes[3 * 200 + 1] = 4;
    palette.Bytes[3 * 200 + 2] = 128;
    EXPECT_EQ(dm::paletteColour(palette, 200), (Rgb{252, 4, 128}));
}

// Checks the 64 × 256 strip pixel by pixel: red where `framed` says, else `picture`.
void expectStrip(const dm::RgbSurface& strip, const std::function<Rgb(int, int)>& picture,
                 const std::function<bool(int, int)>& framed) {
    // ASSERT_EQ stops at the first wrong pixel and prints its position, instead of reporting
    // thousands of failures.
    for (int y = 0; y < dm::kStripHeight; ++y)
        for (int x = 0; x < dm::kStripWidth; ++x)
            ASSERT_EQ(strip.pixel(x, y), framed(x, y) ? kRed : picture(x, y)) << x << "," << y;
}

// The ring of the rectangle from (0, top) to (62, bottom).
std::function<bool(int, int)> frame(int top, int bottom) {
    // Column 63 is never part of the ring, so the frame is one pixel narrower than a picture; e.g.
    // frame(128, 190) is red on rows 128 and 190, and on columns 0 and 62 between them.
    return [=](int x, int y) {
        const bool inside = x <= 62 && y >= top && y <= bottom;
        return inside && (x == 0 || x == 62 || y == top || y == bottom);
    };
}
const std::function<bool(int, int)> kNoFrame = [](int, int) { return false; };

TEST(TextureStrip, ShowsFourSlotsFromTheScrollPositionWithTheSelectionFrame) {
    const Pictures pictures;
    dm::MapView view;
    view.StripScroll = 10;
    // Strip row y shows row y % 64 of slot 10 + y / 64: row 130 is row 2 of slot 12.
    const auto slotPicture = [&](int x, int y) {
        return pictures.texturePixel(10 + y / 64, x, y % 64);
    };
    dm::RgbSurface strip(64, 256, kUntouched);

    dm::renderTextureStrip(pictures.view(), view, strip);
    expectStrip(strip, slotPicture, kNoFrame);

    view.SelectedTextureSlot = 12; // the third picture
    dm::renderTextureStrip(pictures.view(), view, strip);
    expectStrip(strip, slotPicture, frame(128, 190));

    view.SelectedTextureSlot = 13; // the last picture: its frame stops a row above the strip's end
    dm::renderTextureStrip(pictures.view(), view, strip);
    expectStrip(strip, slotPicture, frame(192, 254));
}

// The same surface is drawn into repeatedly, so a frame left over from an earlier call would also
// fail the pixel check.
TEST(TextureStrip, FrameOfASlotScrolledOutOfViewIsClippedAndComesBack) {
    const Pictures pictures;
    dm::MapView view;
    view.SelectedTextureSlot = 9;
    dm::RgbSurface strip(64, 256, kUntouched);
    // At scroll 10 the strip shows slots 10 … 13, and at scroll 5 it shows slots 5 … 8; in neither
    // case is slot 9 framed.
    for (const int scroll : {10, 5}) {
        view.StripScroll = scroll; // slot 9 just above the strip, then just below it
        dm::renderTextureStrip(pictures.view(), view, strip);
        expectStrip(
            strip, [&](int x, int y) { return pictures.texturePixel(scroll + y / 64, x, y % 64); },
            kNoFrame);
    }
    view.StripScroll = 9;
    dm::renderTextureStrip(pictures.view(), view, strip);
    expectStrip(
        strip, [&](int x, int y) { return pictures.texturePixel(9 + y / 64, x, y % 64); },
        frame(0, 62));
}

// Each door picture is drawn twice as wide and twice as tall, 64 × 128, so two slots fill the
// strip; strip pixel (x, y) comes from pixel (x / 2, y % 128 / 2) of slot scroll + y / 128.
TEST(DoorStrip, ShowsTwoSlotsAtTwiceTheirSizeWithTheSelectionFrame) {
    const Pictures pictures;
    dm::MapView view;
    view.StripScroll = 4;
    view.SelectedDoorSlot = 5; // the lower picture, the last door slot
    const auto slotPicture = [&](int x, int y) {
        return pictures.doorPixel(4 + y / 128, x / 2, y % 128 / 2);
    };
    dm::RgbSurface strip(64, 256, kUntouched);
    dm::renderDoorStrip(pictures.view(), view, strip);
    expectStrip(strip, slotPicture, frame(128, 254));

    view.SelectedDoorSlot = 3; // scrolled out above
    dm::renderDoorStrip(pictures.view(), view, strip);
    expectStrip(strip, slotPicture, kNoFrame);

    // Scrolled to 3, slot 3 becomes the upper picture and its frame covers rows 0 … 126.
    view.StripScroll = 3;
    dm::renderDoorStrip(pictures.view(), view, strip);
    expectStrip(
        strip, [&](int x, int y) { return pictures.doorPixel(3 + y / 128, x / 2, y % 128 / 2); },
        frame(0, 126));
}

TEST(ClearStrip, FillsOnlyTheStripArea) {
    // A surface larger than 64 × 256 shows that the fill stops at the strip's size.
    dm::RgbSurface strip(70, 260, kUntouched);
    const Rgb face{240, 240, 240};
    dm::clearStrip(strip, face);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            ASSERT_EQ(strip.pixel(x, y), (x < 64 && y < 256) ? face : kUntouched) << x << "," << y;
}

TEST(WindowPaint, RedrawsAndShowsTheStripOnlyInTheTexturesAndDoorsModes) {
    const Pictures pictures;
    struct Case {
        dm::EditingMode mode;
        bool shown;
        Rgb topLeft; // pixel (0, 0) of the strip after painting
    };
    // In the two modes without a strip, the function reports false and leaves pixel (0, 0) as
    // kUntouched.
    const Case cases[] = {
        {dm::EditingMode::Terrain, false, kUntouched},
        {dm::EditingMode::Objects, false, kUntouched},
        {dm::EditingMode::Textures, true, pictures.texturePixel(0, 0, 0)},
        {dm::EditingMode::Doors, true, pictures.doorPixel(0, 0, 0)},
    };
    for (const Case& c : cases) {
        dm::MapView view;
        view.EditMode = c.mode;
        dm::RgbSurface strip(64, 256, kUntouched);
        EXPECT_EQ(dm::renderStripOfMode(pictures.view(), view, strip), c.shown);
        EXPECT_EQ(strip.pixel(0, 0), c.topLeft) << static_cast<int>(c.mode);
    }
    // Without this check, the Textures and Doors rows could pass with either strip drawn.
    EXPECT_NE(pictures.texturePixel(0, 0, 0), pictures.doorPixel(0, 0, 0));
}

} // namespace
