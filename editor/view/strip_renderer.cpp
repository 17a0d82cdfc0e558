/*
 * Draws texture and door pictures into an RGB image through the palette, and frames a picked place
 * in red. renderTextureStrip and renderDoorStrip share renderPlaces, which draws the shown places
 * top down from the strip's scroll position and only then frames the selected slot, so the frame
 * lies over the pictures. drawTexture, drawDoor and the two frame functions are also used for the
 * Select Texture list. clearStrip fills the strip's 64 × 256 area with one colour.
 */
#include "strip_renderer.h"

namespace dm {
namespace {

constexpr Rgb kSelectionFrameColour{255, 0, 0};

// A one-pixel frame from column 0 to 62 and from `top` to `top + height − 1`; clipped by the
// image when the place lies outside it.
void framePlace(RgbSurface& image, int top, int height) {
    // The right edge stops at column 62; the bottom row is top + height − 1, and callers pass one
    // less than the place height, so a texture frame covers rows top … top + 62.
    image.frameRect(0, top, kStripWidth - 2, top + height - 1, kSelectionFrameColour);
}

} // namespace

Rgb paletteColour(const Palette& palette, std::uint8_t index) {
    // The packed colour holds red in its low byte, then green, then blue: 0x00C08040 gives red
    // 0x40, green 0x80, blue 0xC0.
    const std::uint32_t packed = palette.packedColour(index);
    return {static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
            static_cast<std::uint8_t>(packed >> 16)};
}

void drawTexture(const Palette& palette, const TextureImages& textures, int texture, int top,
                 RgbSurface& image) {
    // k runs over rows and l over columns; pixel() takes the column before the row.
    for (int k = 0; k < TextureImages::Side; ++k)
        for (int l = 0; l < TextureImages::Side; ++l)
            image.setPixel(l, top + k, paletteColour(palette, textures.pixel(texture, l, k)));
}

void drawDoor(const Palette& palette, const DoorImages& doors, int door, int top,
              RgbSurface& image) {
    for (int k = 0; k < DoorImages::Height; ++k)
        for (int l = 0; l < DoorImages::Width; ++l) {
            // Each source pixel becomes a kDoorScale × kDoorScale block: with scale 2, pixel (3,
            // 5) fills columns 6–7 and rows top + 10 … top + 11.
            const int left = kDoorScale * l;
            const int blockTop = top + kDoorScale * k;
            image.fillRect(left, blockTop, left + kDoorScale - 1, blockTop + kDoorScale - 1,
                           paletteColour(palette, doors.pixel(door, l, k)));
        }
}

void frameTexturePlace(RgbSurface& image, int top) {
    // The same frame renderPlaces draws for a selected place, so the strip and the list frame a
    // place alike.
    framePlace(image, top, kTexturePlaceHeight - 1);
}

void frameDoorPlace(RgbSurface& image, int top) {
    framePlace(image, top, kDoorPlaceHeight - 1);
}

namespace {

// The strip's `shown` places of `placeHeight` from slot `first` on, each drawn by `draw(slot,
// top)`, and the frame around the `selected` slot's place (none when it is negative).
template <typename DrawSlot>
void renderPlaces(int shown, int placeHeight, int first, int selected, RgbSurface& strip,
                  DrawSlot draw) {
    for (int i = 0; i < shown; ++i)
        draw(first + i, placeHeight * i);
    // The frame is placed relative to the first shown slot: with StripScroll 5 and slot 7 picked,
    // a texture frame starts at row 128.
    if (selected >= 0)
        framePlace(strip, placeHeight * (selected - first), placeHeight - 1);
}

} // namespace

void renderTextureStrip(const StripPictures& pictures, const MapView& view, RgbSurface& strip) {
    // Both strips scroll with the same StripScroll; each frames its own selected slot.
    renderPlaces(kTexturesShown, kTexturePlaceHeight, view.StripScroll, view.SelectedTextureSlot,
                 strip, [&](int slot, int top) {
                     drawTexture(pictures.palette, pictures.textures,
                                 pictures.slots.textureSlot(slot), top, strip);
                 });
}

void renderDoorStrip(const StripPictures& pictures, const MapView& view, RgbSurface& strip) {
    renderPlaces(kDoorsShown, kDoorPlaceHeight, view.StripScroll, view.SelectedDoorSlot, strip,
                 [&](int slot, int top) {
                     drawDoor(pictures.palette, pictures.doors, pictures.slots.doorSlot(slot), top,
                              strip);
                 });
}

void clearStrip(RgbSurface& strip, Rgb buttonFace) {
    // Covers all 64 columns, including the last two that no frame reaches.
    strip.fillRect(0, 0, kStripWidth - 1, kStripHeight - 1, buttonFace);
}

} // namespace dm
