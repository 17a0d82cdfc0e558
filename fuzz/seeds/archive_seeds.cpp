/*
 * Writes the seed inputs of the archive-parsing and block-decoder fuzz targets. The archive seeds
 * are whole archives built with ArchiveWriter from a small fixture level and from the cavern demo
 * level. They mix compressed and raw blocks, add extra blocks, header bytes and trailing bytes,
 * and override directory entries with an odd offset or an oversized data size. An empty archive
 * and the demo archive complete the set. The decoder seeds are encoded blocks preceded by a
 * declared output length. One length is far longer than its data (65535 for a short text), and one
 * is shorter (4000 for 5000 bytes).
 */
#include "seeds/seeds.h"

#include "archive/archive_writer.h"
#include "archive/block_encoder.h"
#include "fixtures/level/level_builder.h"
#include "game_files.h"
#include "levels/demo_levels.h"

#include <string>

namespace dm::fuzz {
namespace {

constexpr std::string_view kArchiveTarget = "fuzz_archive_level";
constexpr std::string_view kDecoderTarget = "fuzz_block_decoder";

// A small level: open floor, a few objects, one of them inside another.
LevelBlock smallLevel() {
    fixtures::LevelBuilder builder;
    builder.fillTiles(2, 2, 12, 9, 1, 3);
    const ObjectIndex chest = builder.addObject(4, 4, 0x80);
    builder.addContent(chest, 0x90);
    builder.addObject(6, 5, 0x40, ObjectKind::Mobile);
    return builder.level();
}

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

void writeArchives(SeedWriter& seeds) {
    const LevelBlock level = smallLevel();
    const TextureMapBlock textures = fixtures::textureMapInOrder();
    const demo::DemoLevel cavern = demo::cavernLevel();

    seeds.add(kArchiveTarget, "compressed-level",
              ArchiveWriter(320)
                  .setLevel(0, level.bytes(), textures.bytes(), BlockStorage::Compressed,
                            BlockStorage::Compressed)
                  .build());
    seeds.add(kArchiveTarget, "compressed-level-raw-textures-extra-blocks",
              ArchiveWriter(241)
                  .setLevel(0, cavern.level.bytes(), cavern.textureMap.bytes(),
                            BlockStorage::Compressed, BlockStorage::Raw)
                  .setBlock(160, cavern.extraA, BlockStorage::Raw)
                  .setBlock(240, cavern.extraB, BlockStorage::Compressed)
                  .setHeaderBytes(0x12, 0x34)
                  .build());
    seeds.add(kArchiveTarget, "raw-level-with-room",
              ArchiveWriter(320)
                  .setLevel(1, level.bytes(), textures.bytes())
                  .setRoomSize(1, 32000)
                  .setBlock(161, bytesOf("extra block A"), BlockStorage::Compressed)
                  .setTrailingBytes({1, 2, 3})
                  .build());
    seeds.add(kArchiveTarget, "block-inside-directory",
              ArchiveWriter(320)
                  .setLevel(0, level.bytes(), textures.bytes(), BlockStorage::Compressed,
                            BlockStorage::Compressed)
                  .overrideEntry(80, BlockTable::Offsets, 10)
                  .build());
    // Declares a 40000-byte data size for block 0, while the stored data is only the small
    // compressed level.
    seeds.add(kArchiveTarget, "oversized-compressed-block",
              ArchiveWriter(320)
                  .setLevel(0, level.bytes(), textures.bytes(), BlockStorage::Compressed,
                            BlockStorage::Compressed)
                  .overrideEntry(0, BlockTable::DataSizes, 40000)
                  .build());
    seeds.add(kArchiveTarget, "empty-directory", ArchiveWriter(0).build());
    seeds.add(kArchiveTarget, "demo-archive", demo::encodeDemoArchive());
}

// A stored block with its output length in front, as the decoder target reads it.
std::vector<std::uint8_t> decoderInput(std::uint16_t outLen, std::span<const std::uint8_t> data) {
    // The length goes first, low byte first: 31752 is 0x7C08, so the bytes are 0x08, then 0x7C.
    std::vector<std::uint8_t> input{static_cast<std::uint8_t>(outLen),
                                    static_cast<std::uint8_t>(outLen >> 8)};
    const std::vector<std::uint8_t> stored = encodeBlock(data);
    input.insert(input.end(), stored.begin(), stored.end());
    return input;
}

void writeStreams(SeedWriter& seeds) {
    const LevelBlock level = smallLevel();
    const TextureMapBlock textures = fixtures::textureMapInOrder();
    const std::vector<std::uint8_t> text =
        bytesOf("an old door, an old door, an old door and a key to the old door");
    std::vector<std::uint8_t> run(5000, 0x2A);
    // Every 97th byte breaks the run of 0x2A with its own index cut to a byte: byte 97 is 97, byte
    // 194 is 194, and byte 291 is 35.
    for (std::size_t i = 0; i < run.size(); i += 97)
        run[i] = static_cast<std::uint8_t>(i);

    seeds.add(kDecoderTarget, "level-block", decoderInput(31752, level.bytes()));
    seeds.add(kDecoderTarget, "texture-map", decoderInput(134, textures.bytes()));
    seeds.add(kDecoderTarget, "text-past-the-buffer", decoderInput(65535, text));
    seeds.add(kDecoderTarget, "long-runs", decoderInput(4000, run));
}

} // namespace

void writeArchiveSeeds(SeedWriter& seeds) {
    writeArchives(seeds);
    writeStreams(seeds);
}

} // namespace dm::fuzz
