#pragma once
// Pictures for the targets that draw the picture strip or open Select Texture: a palette and full
// texture and door tables whose pixels differ from pixel to pixel and from picture to picture.

#include "resources/door_images.h"
#include "resources/palette.h"
#include "resources/texture_images.h"

#include <memory>

namespace dm::fuzz {

struct FuzzPictures {
    Palette palette;
    std::unique_ptr<TextureImages> textures;
    std::unique_ptr<DoorImages> doors;
};

const FuzzPictures& fuzzPictures();

} // namespace dm::fuzz
