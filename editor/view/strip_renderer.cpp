#include "strip_renderer.h"

namespace dm {
namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr int kTexturesShown = 4;
constexpr int kDoorsShown = 2;
constexpr int kDoorScale = 2;
constexpr int kDoorSlotHeight = kDoorScale * DoorImages::Height;

// A one-pixel frame from column 0 to 62 and from `top` to `top + height − 1`; clipped by the
// image when the slot lies outside the strip.
void frameSlot(RgbSurface& strip, int top, int height) {
    strip.frameRect(0, top, kStripWidth - 2, top + height - 1, kRed);
}

} // namespace

Rgb paletteColour(const Palette& palette, std::uint8_t index) {
    const std::uint32_t packed = palette.packedColour(index);
    return {static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
            static_cast<std::uint8_t>(packed >> 16)};
}

void renderTextureStrip(const StripPictures& pictures, const MapView& view, RgbSurface& strip) {
    const int first = view.StripScroll;
    for (int i = 0; i < kTexturesShown; ++i) {
        const int texture = pictures.slots.textureSlot(first + i);
        for (int k = 0; k < TextureImages::Side; ++k)
            for (int l = 0; l < TextureImages::Side; ++l)
                strip.setPixel(
                    l, TextureImages::Side * i + k,
                    paletteColour(pictures.palette, pictures.textures.pixel(texture, l, k)));
    }
    if (view.SelectedTextureSlot >= 0)
        frameSlot(strip, TextureImages::Side * (view.SelectedTextureSlot - first),
                  TextureImages::Side - 1);
}

void renderDoorStrip(const StripPictures& pictures, const MapView& view, RgbSurface& strip) {
    const int first = view.StripScroll;
    for (int i = 0; i < kDoorsShown; ++i) {
        const int door = pictures.slots.doorSlot(first + i);
        for (int k = 0; k < DoorImages::Height; ++k)
            for (int l = 0; l < DoorImages::Width; ++l) {
                const int left = kDoorScale * l;
                const int top = kDoorSlotHeight * i + kDoorScale * k;
                strip.fillRect(left, top, left + kDoorScale - 1, top + kDoorScale - 1,
                               paletteColour(pictures.palette, pictures.doors.pixel(door, l, k)));
            }
    }
    if (view.SelectedDoorSlot >= 0)
        frameSlot(strip, kDoorSlotHeight * (view.SelectedDoorSlot - first), kDoorSlotHeight - 1);
}

void clearStrip(RgbSurface& strip, Rgb buttonFace) {
    strip.fillRect(0, 0, kStripWidth - 1, kStripHeight - 1, buttonFace);
}

} // namespace dm
