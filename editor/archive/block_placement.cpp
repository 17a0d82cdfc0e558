/*
 * Writes the directory entries for a level's blocks when they are placed after the archive's
 * current end; only entries change here, no block bytes are written. Placed blocks follow one
 * another from archiveSize + 1: the level block, then the texture map, then ExtraA and then
 * ExtraB. placeLevelAtEnd builds on placeNewLevel, which builds on placeDecodedLevelBlock.
 */
#include "block_placement.h"

namespace dm {
namespace {

constexpr auto kLevelSize = static_cast<std::int32_t>(kLevelBlockSize);
constexpr auto kTextureSize = static_cast<std::int32_t>(kTextureMapSize);
// Entry for a block without data: offset and both sizes are zero, but the flags are still
// kWrittenBlockFlags.
constexpr BlockEntry kAbsentBlock{0, kWrittenBlockFlags, 0, 0};

template <std::size_t Capacity>
BlockEntry carriedExtraBlock(const ExtraBlockState<Capacity>& extra, std::int32_t offset) {
    if (!extra.hasData())
        return kAbsentBlock;
    // A compressed extra gets kCompressedFlag added to its flags. Its data size and room size come
    // over unchanged from the extra's state.
    return {offset, kWrittenBlockFlags + (extra.compressed ? kCompressedFlag : 0), extra.dataSize,
            extra.roomSize};
}

} // namespace

void placeDecodedLevelBlock(ArkDirectory& directory, std::int32_t level, std::int32_t archiveSize) {
    // The decoded level block is stored uncompressed, so its data size and room size are both
    // kLevelBlockSize.
    directory.setBlockEntry(blockNumber(level, GroupBlock::Level),
                            {archiveSize + 1, kWrittenBlockFlags, kLevelSize, kLevelSize});
}

void placeDecodedTextureMap(ArkDirectory& directory, std::int32_t level, std::int32_t archiveSize,
                            bool levelBlockMoved) {
    // A moved level block takes the bytes just after the end, so the texture map follows it.
    // Example: archiveSize 1000 with the level moved puts the map at 1001 + kLevelBlockSize.
    const std::int32_t offset = archiveSize + 1 + (levelBlockMoved ? kLevelSize : 0);
    directory.setBlockEntry(blockNumber(level, GroupBlock::TextureMap),
                            {offset, kWrittenBlockFlags, kTextureSize, kTextureSize});
}

void placeNewLevel(ArkDirectory& directory, std::int32_t level, std::int32_t archiveSize) {
    placeDecodedLevelBlock(directory, level, archiveSize);
    // A new level's texture map gets kCopiedTextureMapFlags rather than kWrittenBlockFlags.
    directory.setBlockEntry(
        blockNumber(level, GroupBlock::TextureMap),
        {archiveSize + 1 + kLevelSize, kCopiedTextureMapFlags, kTextureSize, kTextureSize});
    // A new level starts with both extras absent; placeLevelAtEnd then writes over these two
    // entries.
    directory.setBlockEntry(blockNumber(level, GroupBlock::ExtraA), kAbsentBlock);
    directory.setBlockEntry(blockNumber(level, GroupBlock::ExtraB), kAbsentBlock);
}

void placeLevelAtEnd(ArkDirectory& directory, std::int32_t level, std::int32_t archiveSize,
                     const ExtraBlockA& extraA, const ExtraBlockB& extraB) {
    placeNewLevel(directory, level, archiveSize);
    const std::int32_t extraAOffset = archiveSize + 1 + kLevelSize + kTextureSize;
    // ExtraB follows ExtraA's data size, not its room size. When ExtraA has no data, ExtraB starts
    // at extraAOffset.
    const std::int32_t extraBOffset = extraAOffset + (extraA.hasData() ? extraA.dataSize : 0);
    directory.setBlockEntry(blockNumber(level, GroupBlock::ExtraA),
                            carriedExtraBlock(extraA, extraAOffset));
    directory.setBlockEntry(blockNumber(level, GroupBlock::ExtraB),
                            carriedExtraBlock(extraB, extraBOffset));
}

} // namespace dm
