/*
 * Builds one set of fuzz pictures on the first call and returns that same shared set from then on:
 * a palette plus heap-held texture and door tables with every pixel filled.
 */
#include "support/pictures.h"

namespace dm::fuzz {

const FuzzPictures& fuzzPictures() {
    static const FuzzPictures pictures = [] {
        FuzzPictures made{{}, std::make_unique<TextureImages>(), std::make_unique<DoorImages>()};
        // Palette bytes climb by 4 and start again every 64 bytes, so byte 65 gets 4 · (65 % 64) =
        // 4.
        for (std::size_t i = 0; i < made.palette.Bytes.size(); ++i)
            made.palette.Bytes[i] = static_cast<std::uint8_t>(4 * (i % 64));
        for (std::size_t i = 0; i < made.textures->Pixels.size(); ++i)
            made.textures->Pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
        made.textures->TextureCount = static_cast<int>(TextureImages::Capacity);
        for (std::size_t i = 0; i < made.doors->Pixels.size(); ++i)
            made.doors->Pixels[i] = static_cast<std::uint8_t>(i * 5 + i / 2048);
        made.doors->DoorCount = static_cast<int>(DoorImages::Capacity);
        return made;
    }();
    return pictures;
}

} // namespace dm::fuzz
