/*
 * Encodes the demo game's data files as byte vectors. The texture and door files share one scheme:
 * a header with a count and one 32-bit offset per picture, where each offset is the file's size
 * just before that picture is appended, so it points at the picture's absolute start.
 * checkPictures runs before any bytes are built and throws length_error for too many pictures or
 * any picture of the wrong size. The archive is assembled level by level through ArchiveWriter,
 * and the string pack from the game's text blocks.
 */
#include "game_files.h"

#include "archive/archive_writer.h"
#include "archive/level_group.h"
#include "common/little_endian.h"
#include "lexipak/pack_builder.h"
#include "levels/demo_levels.h"
#include "pictures/doors.h"
#include "pictures/textures.h"
#include "texts/game_texts.h"

#include <stdexcept>

namespace dm::demo {

namespace {

constexpr std::size_t kMaxTextures = 512;
constexpr std::size_t kMaxDoors = 32;
constexpr std::uint8_t kTextureFileTag = 2; // the first byte; the editor does not read it
constexpr std::uint8_t kDoorFileFormat = 1;
constexpr std::uint8_t kDoorBitmapType = 4;

// Checks every picture, not only the first, so a single odd size anywhere fails the whole file.
void checkPictures(const std::vector<std::vector<std::uint8_t>>& pictures, std::size_t most,
                   std::size_t size, const char* what) {
    if (pictures.size() > most)
        throw std::length_error(std::string("too many ") + what);
    for (const auto& picture : pictures)
        if (picture.size() != size)
            throw std::length_error(std::string(what) + " of the wrong size");
}

} // namespace

std::vector<std::uint8_t> encodePaletteFile(const PaletteBytes& palette) {
    return {palette.begin(), palette.end()};
}

std::vector<std::uint8_t>
encodeTextureFile(const std::vector<std::vector<std::uint8_t>>& textures) {
    constexpr std::size_t kPixels = kTextureSize * kTextureSize;
    checkPictures(textures, kMaxTextures, kPixels, "textures");
    // Four fixed bytes plus one offset per texture: with two textures the header is 12 bytes, the
    // offsets are 12 and 12 + 4096, for 64 × 64 pixels each.
    const std::size_t headerSize = 4 + 4 * textures.size();
    std::vector<std::uint8_t> file(headerSize, 0);
    file[0] = kTextureFileTag;
    file[1] = kTextureSize;
    // The count fits 16 bits because checkPictures has limited it to 512.
    writeU16(file, 2, static_cast<std::uint16_t>(textures.size()));
    for (std::size_t i = 0; i < textures.size(); ++i) {
        // Written before the insert, so the offset is where this picture's pixels begin.
        writeU32(file, 4 + 4 * i, static_cast<std::uint32_t>(file.size()));
        file.insert(file.end(), textures[i].begin(), textures[i].end());
    }
    return file;
}

std::vector<std::uint8_t> encodeDoorFile(const std::vector<std::vector<std::uint8_t>>& doors) {
    constexpr std::size_t kPixels = kDoorWidth * kDoorHeight;
    checkPictures(doors, kMaxDoors, kPixels, "door bitmaps");
    // One format byte and a 16-bit count, then the offsets: one door gives a 7-byte header and
    // offset 7.
    const std::size_t headerSize = 3 + 4 * doors.size();
    std::vector<std::uint8_t> file(headerSize, 0);
    file[0] = kDoorFileFormat;
    writeU16(file, 1, static_cast<std::uint16_t>(doors.size()));
    for (std::size_t i = 0; i < doors.size(); ++i) {
        // Here the offset points at the bitmap's own 3-byte header, so with one door the pixels
        // start at 10.
        writeU32(file, 3 + 4 * i, static_cast<std::uint32_t>(file.size()));
        file.push_back(kDoorBitmapType);
        file.push_back(kDoorWidth);
        file.push_back(kDoorHeight);
        file.insert(file.end(), doors[i].begin(), doors[i].end());
    }
    return file;
}

std::vector<std::uint8_t> encodeDemoArchive() {
    const DemoLevel showcase = showcaseLevel();
    const DemoLevel cavern = cavernLevel();
    const FaultyLevel faulty = faultyLevel();
    // Level 1 stores both its level and texture map compressed, its extra block A raw and its
    // extra block B compressed.
    return ArchiveWriter(320)
        .setLevel(0, showcase.level.bytes(), showcase.textureMap.bytes())
        .setLevel(1, cavern.level.bytes(), cavern.textureMap.bytes(), BlockStorage::Compressed,
                  BlockStorage::Compressed)
        .setBlock(blockNumber(1, GroupBlock::ExtraA), cavern.extraA, BlockStorage::Raw)
        .setBlock(blockNumber(1, GroupBlock::ExtraB), cavern.extraB, BlockStorage::Compressed)
        .setLevel(2, faulty.demo.level.bytes(), faulty.demo.textureMap.bytes())
        .build();
}

std::vector<std::uint8_t> encodeStringPack() {
    std::vector<lexipak::StringBlock> blocks;
    // Each text block becomes a string block with the same id and its texts moved into it.
    for (TextBlock& block : gameTextBlocks())
        blocks.push_back({block.id, std::move(block.texts)});
    return lexipak::buildStringPack(blocks);
}

} // namespace dm::demo
