#pragma once
// The picture strip of the Textures and Doors modes: four texture slots or two door slots of the
// level, from the strip's scroll position on, with a red frame around the picked slot.

#include "level/texture_map_block.h"
#include "map_view.h"
#include "resources/door_images.h"
#include "resources/palette.h"
#include "resources/texture_images.h"
#include "ui/rgb_surface.h"

#include <cstdint>

namespace dm {

// The part of the strip image that the strip uses.
inline constexpr int kStripWidth = 64;
inline constexpr int kStripHeight = 256;

// What the strips are drawn from.
struct StripPictures {
    const TextureMapBlock& slots;
    const Palette& palette;
    const TextureImages& textures;
    const DoorImages& doors;
};

Rgb paletteColour(const Palette& palette, std::uint8_t index);

// Slots StripScroll … StripScroll + 3 as 64 × 64 pictures, one below the other; a 63 × 63 frame
// around SelectedTextureSlot when it is among them.
void renderTextureStrip(const StripPictures& pictures, const MapView& view, RgbSurface& strip);

// Slots StripScroll and StripScroll + 1, each 32 × 64 door picture drawn at twice its size; a
// 63 × 127 frame around SelectedDoorSlot when it is among them.
void renderDoorStrip(const StripPictures& pictures, const MapView& view, RgbSurface& strip);

// Fills the strip's part of the image with the window's button-face colour.
void clearStrip(RgbSurface& strip, Rgb buttonFace);

} // namespace dm
