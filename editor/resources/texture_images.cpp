/*
 * Reads the texture file's header and checks its size byte. Then, for each listed texture, it
 * copies the image found at the header's offset into that texture's fixed slot of the pixel table.
 */
#include "texture_images.h"

#include "common/file_reader.h"
#include "common/little_endian.h"
#include "table_limit.h"

#include <algorithm>
#include <span>

namespace dm {
namespace {

constexpr std::size_t SizeByte = 1;
constexpr std::size_t TextureCountAt = 2;
constexpr std::size_t FirstTextureOffsetAt = 4;

} // namespace

void loadTextures(const std::string& path, TextureImages& textures, Prompts& prompts) {
    FileReader file(path);
    file.readAt(0, textures.Header);
    // Stops before the count or any pixels change, so a file of another texture size leaves the
    // previous textures in use.
    if (textures.Header[SizeByte] != TextureImages::Side) {
        prompts.showMessage("Wrong Texture size in: " + path);
        return;
    }
    const std::size_t count = loadedCount(readU16(textures.Header, TextureCountAt),
                                          TextureImages::Capacity, "textures", path, prompts);
    textures.TextureCount = static_cast<int>(count);

    // Texture i always lands at byte 4096 * i, wherever in the file its offset points.
    const std::span<std::uint8_t> pixels(textures.Pixels);
    for (std::size_t i = 0; i < count; ++i) {
        // Offset i sits at bytes 4 + 4i, so texture 511's is at 2048 to 2051, inside the 2064-byte
        // header.
        const std::uint32_t offset = readU32(textures.Header, FirstTextureOffsetAt + 4 * i);
        file.readAt(offset,
                    pixels.subspan(TextureImages::ImageBytes * i, TextureImages::ImageBytes));
    }
}

} // namespace dm
