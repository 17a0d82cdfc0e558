#pragma once
// Test data: pictures that show their own number. Palette entry i is RGB(i, 0, 0); every pixel of
// texture t is palette index t mod 256, every pixel of door picture d index 100 + d.

#include "resources/door_images.h"
#include "resources/palette.h"
#include "resources/texture_images.h"
#include "uicore/rgb_surface.h"
#include "view/texture_picker.h"

#include <memory>

namespace dm::test {

struct NumberedPictures {
    Palette palette;
    std::unique_ptr<TextureImages> textures = std::make_unique<TextureImages>();
    std::unique_ptr<DoorImages> doors = std::make_unique<DoorImages>();

    NumberedPictures(int textureCount, int doorCount);
    PickerPictures view() const { return {palette, *textures, *doors}; }
};

// The number a pixel of this colour shows (texture number mod 256, or 100 + door number), or −1
// for a colour of no picture.
int numberOfColour(Rgb colour);

// The number shown at pixel (30, y).
int numberShownAt(const RgbSurface& image, int y);

} // namespace dm::test
