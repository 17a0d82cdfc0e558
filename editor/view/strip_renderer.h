#pragma once
// The picture strip of the Textures and Doors modes: four texture slots or two door slots of the
// level, from the strip's scroll position on, with a red frame around the picked slot.

#include "level/texture_map_block.h"
#include "map_view.h"
#include "resources/door_images.h"
#include "resources/palette.h"
#include "resources/texture_images.h"
#include "uicore/rgb_surface.h"

#include <cstdint>

namespace dm {

// The part of the strip image that the strip uses.
inline constexpr int kStripWidth = 64;
inline constexpr int kStripHeight = 256;

// The strip and the Select Texture dialog's list show four textures of 64 × 64 pixels, or two door
// pictures of 32 × 64 at twice their size, one below the other.
inline constexpr int kTexturesShown = 4;
inline constexpr int kDoorsShown = 2;
inline constexpr int kTexturePlaceHeight = TextureImages::Side;
inline constexpr int kDoorScale = 2;
inline constexpr int kDoorPlaceHeight = kDoorScale * DoorImages::Height;

// What the strips are drawn from.
struct StripPictures {
    const TextureMapBlock& slots;
    const Palette& palette;
    const TextureImages& textures;
    const DoorImages& doors;
};

Rgb paletteColour(const Palette& palette, std::uint8_t index);

// One picture with its top-left corner at (0, top), and the red frame of a picked place there:
// 63 × 63 for a texture, 63 × 127 for a door.
void drawTexture(const Palette& palette, const TextureImages& textures, int texture, int top,
                 RgbSurface& image);
void drawDoor(const Palette& palette, const DoorImages& doors, int door, int top,
              RgbSurface& image);
void frameTexturePlace(RgbSurface& image, int top);
void frameDoorPlace(RgbSurface& image, int top);

// Slots StripScroll … StripScroll + 3 as 64 × 64 pictures, one below the other; a 63 × 63 frame
// around SelectedTextureSlot when it is among them.
void renderTextureStrip(const StripPictures& pictures, const MapView& view, RgbSurface& strip);

// Slots StripScroll and StripScroll + 1, each 32 × 64 door picture drawn at twice its size; a
// 63 × 127 frame around SelectedDoorSlot when it is among them.
void renderDoorStrip(const StripPictures& pictures, const MapView& view, RgbSurface& strip);

// Fills the strip's part of the image with the window's button-face colour.
void clearStrip(RgbSurface& strip, Rgb buttonFace);

} // namespace dm
