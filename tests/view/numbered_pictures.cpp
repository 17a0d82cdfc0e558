/*
 * Builds test pictures that name themselves. Each palette colour carries its index in red only,
 * and each texture or door image is filled with one index, so a rendered pixel's red value tells
 * which picture was drawn.
 */
#include "numbered_pictures.h"

namespace dm::test {

NumberedPictures::NumberedPictures(int textureCount, int doorCount) {
    for (std::size_t c = 0; c < Palette::ColourCount; ++c)
        palette.Bytes[3 * c] = static_cast<std::uint8_t>(c);
    textures->TextureCount = textureCount;
    for (std::size_t i = 0; i < textures->Pixels.size(); ++i)
        textures->Pixels[i] = static_cast<std::uint8_t>(i / TextureImages::ImageBytes);
    doors->DoorCount = doorCount;
    for (std::size_t i = 0; i < doors->Pixels.size(); ++i)
        doors->Pixels[i] = static_cast<std::uint8_t>(100 + i / DoorImages::ImageBytes);
}

int numberOfColour(Rgb colour) {
    return colour.green == 0 && colour.blue == 0 ? colour.red : -1;
}

int numberShownAt(const RgbSurface& image, int y) {
    return numberOfColour(image.pixel(30, y));
}

} // namespace dm::test
