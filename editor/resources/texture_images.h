#pragma once
// The game's wall and floor textures, read from T64.TR: 64 x 64 palette indexes each.

#include "common/prompts.h"
#include "common/zeroed_bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace dm {

struct TextureImages {
    static constexpr int Side = 64;
    static constexpr std::size_t ImageBytes = Side * Side;
    static constexpr std::size_t Capacity = 512;
    // The loader reads this much of the file's start: the size byte, the count and 515 offsets.
    static constexpr std::size_t HeaderBytes = 2064;

    // Texture i occupies bytes ImageBytes * i onwards, row after row. Room for all 512 (2 MiB),
    // of which a texture file fills its count.
    ZeroedBytes<Capacity * ImageBytes> Pixels;
    int TextureCount = 0;
    // The header as last read. A file that cannot be read leaves it as it was, and the next load
    // checks it again, so a load that fails after a good one changes nothing.
    std::array<std::uint8_t, HeaderBytes> Header{};

    // Palette index of pixel (x, y) of a texture; 0 outside the table or outside the texture.
    std::uint8_t pixel(int texture, int x, int y) const {
        if (texture < 0 || texture >= static_cast<int>(Capacity) || x < 0 || x >= Side || y < 0 ||
            y >= Side)
            return 0;
        return Pixels[ImageBytes * static_cast<std::size_t>(texture) +
                      static_cast<std::size_t>(Side * y + x)];
    }
};

// Reads the header and, if its size byte is 64, every texture it lists (at most Capacity, with a
// message when the file lists more). Shows "Wrong Texture size in: " and the path otherwise, and
// keeps the table. A texture lying partly or wholly beyond the end of the file is read as far as
// the file goes; its other pixels keep their previous values.
void loadTextures(const std::string& path, TextureImages& textures, Prompts& prompts);

} // namespace dm
