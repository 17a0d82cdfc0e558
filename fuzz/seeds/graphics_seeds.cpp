/*
 * Writes the seed inputs of the palette, texture and door fuzz targets. The palette seeds are the
 * demo palette file, whole and cut to 100 bytes. The texture seeds are files from the first three
 * demo textures, from two gradients, and from two gradients missing half of the last texture. The
 * door seeds are files from the first three demo doors and from three gradients whose second
 * bitmap has its type byte set to 8.
 */
#include "seeds/seeds.h"

#include "game_files.h"
#include "pictures/doors.h"
#include "pictures/palette.h"
#include "pictures/textures.h"

namespace dm::fuzz {
namespace {

constexpr std::string_view kPaletteTarget = "fuzz_palette";
constexpr std::string_view kTexturesTarget = "fuzz_textures";
constexpr std::string_view kDoorsTarget = "fuzz_doors";

// `count` pictures of `size` palette indexes: plain gradients, each shifted by its number.
std::vector<std::vector<std::uint8_t>> gradients(std::size_t count, std::size_t size) {
    std::vector<std::vector<std::uint8_t>> pictures(count, std::vector<std::uint8_t>(size));
    for (std::size_t p = 0; p < count; ++p)
        for (std::size_t i = 0; i < size; ++i)
            pictures[p][i] = static_cast<std::uint8_t>(i / 64 + 16 * p);
    return pictures;
}

template <typename Picture>
std::vector<Picture> firstOf(const std::vector<Picture>& pictures, std::size_t count) {
    // Clamping to the size returns the whole input when it holds fewer than `count` items.
    return {pictures.begin(),
            pictures.begin() + static_cast<std::ptrdiff_t>(std::min(count, pictures.size()))};
}

} // namespace

void writeGraphicsSeeds(SeedWriter& seeds) {
    const demo::PaletteBytes paletteBytes = demo::makeDemoPalette();
    const demo::PaletteMatcher palette(paletteBytes);
    const std::vector<std::uint8_t> paletteFile = demo::encodePaletteFile(paletteBytes);
    seeds.add(kPaletteTarget, "demo-palette", paletteFile);
    seeds.add(kPaletteTarget, "short-palette", firstOf(paletteFile, 100));

    const std::size_t texturePixels = demo::kTextureSize * demo::kTextureSize;
    seeds.add(kTexturesTarget, "demo-textures",
              demo::encodeTextureFile(firstOf(demo::paintTextures(palette), 3)));
    seeds.add(kTexturesTarget, "gradients", demo::encodeTextureFile(gradients(2, texturePixels)));
    std::vector<std::uint8_t> truncated = demo::encodeTextureFile(gradients(2, texturePixels));
    // Dropping half a texture's worth of bytes from the end leaves the last texture cut short
    // while the first stays whole.
    truncated.resize(truncated.size() - texturePixels / 2);
    seeds.add(kTexturesTarget, "last-texture-cut-short", truncated);

    const std::size_t doorPixels = demo::kDoorWidth * demo::kDoorHeight;
    seeds.add(kDoorsTarget, "demo-doors",
              demo::encodeDoorFile(firstOf(demo::paintDoors(palette), 3)));
    std::vector<std::uint8_t> wrongType = demo::encodeDoorFile(gradients(3, doorPixels));
    wrongType[3 + 4 * 3 + 3 + doorPixels] = 8; // the second bitmap's type
    seeds.add(kDoorsTarget, "second-bitmap-of-type-8", wrongType);
}

} // namespace dm::fuzz
