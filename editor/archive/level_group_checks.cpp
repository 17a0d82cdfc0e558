/*
 * Checks a level's directory entries before reading or writing, and finds the other levels whose
 * bytes a save would overwrite. levelLoadProblem checks fit, then archive size, then the placement
 * and size of each of the four blocks in group order, then overlap among the level's own extents,
 * and returns the first problem found. levelWriteProblem only checks fit, extra-block sizes and
 * that written blocks start past the directory. levelsSharingSavedBlocks compares the level block
 * and texture map extents with every other in-use level's extents, clipped at the archive size.
 */
#include "level_group_checks.h"

#include "block_decoder.h"
#include "block_placement.h"

#include <algorithm>
#include <span>
#include <vector>

namespace dm {
namespace {

std::string blockName(std::int32_t block, std::int32_t level) {
    return "block " + std::to_string(block) + " of level " + std::to_string(level);
}

// Why a block that is to be read or written cannot be, or an empty text when it can.
std::string placementProblem(const ArkDirectory& directory, std::int32_t block, std::int32_t level,
                             std::uint64_t fileSize) {
    const std::int32_t offset = directory.entry(BlockTable::Offsets, block);
    // The negative test comes first so the size_t cast only sees non-negative values. A block may
    // start exactly where the directory ends.
    if (offset < 0 || static_cast<std::size_t>(offset) < directory.byteSize())
        return blockName(block, level) + " starts at offset " + std::to_string(offset) +
               ", inside the directory";
    // An offset equal to the file size passes; such a block is read as far as the file goes, which
    // is nothing.
    if (static_cast<std::uint64_t>(offset) > fileSize)
        return blockName(block, level) + " starts at offset " + std::to_string(offset) +
               ", behind the end of the file (" + std::to_string(fileSize) + " bytes)";
    return {};
}

std::string sizeProblem(const ArkDirectory& directory, std::int32_t block, std::int32_t level,
                        std::size_t limit) {
    const std::int32_t size = directory.entry(BlockTable::DataSizes, block);
    // Checking for negatives before the cast keeps a size such as −1 from turning into a huge
    // unsigned value that would pass the limit test.
    if (size < 0 || static_cast<std::size_t>(size) > limit)
        return blockName(block, level) + " has a stored size of " + std::to_string(size) +
               " bytes, outside 0 to " + std::to_string(limit);
    return {};
}

// A level block or texture map: read whole, or decoded when stored compressed.
std::string decodedBlockProblem(const ArkDirectory& directory, std::int32_t block,
                                std::int32_t level, std::uint64_t fileSize) {
    std::string problem = placementProblem(directory, block, level, fileSize);
    // A raw block is read at its fixed buffer size, so only a compressed one has its stored size
    // limited, to kPackedCapacity.
    if (problem.empty() && directory.isCompressed(block))
        problem = sizeProblem(directory, block, level, kPackedCapacity);
    return problem;
}

std::string extraBlockProblem(const ArkDirectory& directory, std::int32_t block, std::int32_t level,
                              std::uint64_t fileSize, std::size_t capacity) {
    std::string problem = sizeProblem(directory, block, level, capacity);
    // An extra block with no data is never read, so its offset may be anything.
    if (problem.empty() && directory.entry(BlockTable::DataSizes, block) > 0)
        problem = placementProblem(directory, block, level, fileSize);
    return problem;
}

// The bytes a block takes in the file as it is read, which are also the bytes a save writes when
// the block stays in place: a raw level block or texture map its buffer, any other block its
// stored size.
struct BlockExtent {
    std::int32_t block;
    // Half-open range [begin, end). It is 64-bit so that offset + size cannot overflow a 32-bit
    // offset.
    std::int64_t begin;
    std::int64_t end;
};

bool shareBytes(const BlockExtent& a, const BlockExtent& b) {
    // Empty extents share nothing. The ranges [100, 200) and [200, 300) touch but do not share,
    // because 200 < 200 is false.
    return a.begin < a.end && b.begin < b.end && a.begin < b.end && b.begin < a.end;
}

constexpr GroupBlock kAllBlocks[] = {GroupBlock::Level, GroupBlock::TextureMap, GroupBlock::ExtraA,
                                     GroupBlock::ExtraB};
// A save writes the level block and the texture map; the extra blocks go back as they were read.
constexpr GroupBlock kSavedBlocks[] = {GroupBlock::Level, GroupBlock::TextureMap};

// The extents of the level's blocks among `which` that lie inside the directory and take bytes.
std::vector<BlockExtent> levelExtents(const ArkDirectory& directory, std::int32_t level,
                                      std::span<const GroupBlock> which) {
    std::vector<BlockExtent> extents;
    for (const GroupBlock part : which) {
        const std::int32_t block = blockNumber(level, part);
        // levelsSharingSavedBlocks walks every listed level, including those whose higher blocks
        // are past the block count.
        if (block >= directory.blockCount())
            continue;
        const std::int64_t offset = directory.entry(BlockTable::Offsets, block);
        std::int64_t size = directory.entry(BlockTable::DataSizes, block);
        // A raw level block or texture map occupies its full buffer in the file whatever its
        // stored size, since that is what is read and written.
        if (!directory.isCompressed(block) && part == GroupBlock::Level)
            size = kLevelBlockSize;
        else if (!directory.isCompressed(block) && part == GroupBlock::TextureMap)
            size = kTextureMapSize;
        // Zero and negative sizes are dropped; another level's entries are never size-checked
        // here.
        if (size > 0)
            extents.push_back({block, offset, offset + size});
    }
    return extents;
}

std::string bytesText(const BlockExtent& extent) {
    // The end is exclusive, so the text shows the last byte inclusively.
    return "bytes " + std::to_string(extent.begin) + " to " + std::to_string(extent.end - 1);
}

// Two blocks of the level sharing bytes in the file: a save would write one over the other.
std::string overlapProblem(const ArkDirectory& directory, std::int32_t level) {
    // Every pair is compared in group order, and the first overlapping pair is reported.
    const std::vector<BlockExtent> extents = levelExtents(directory, level, kAllBlocks);
    for (std::size_t i = 0; i < extents.size(); ++i)
        for (std::size_t j = i + 1; j < extents.size(); ++j) {
            const BlockExtent& a = extents[i];
            const BlockExtent& b = extents[j];
            if (shareBytes(a, b))
                return "blocks " + std::to_string(a.block) + " and " + std::to_string(b.block) +
                       " of level " + std::to_string(level) + " overlap in the file (" +
                       bytesText(a) + " and " + bytesText(b) + ")";
        }
    return {};
}

} // namespace

std::string levelLoadProblem(const ArkDirectory& directory, std::int32_t level,
                             std::uint64_t archiveSize) {
    // Fit comes first, since the entries of blocks past the block count cannot be looked up.
    if (std::string problem = levelFitProblem(level, directory.blockCount()); !problem.empty())
        return problem;
    if (archiveSize > kMaxArchiveSize)
        return "the file is too large (" + std::to_string(archiveSize) + " bytes)";
    // All four texts are built before the loop, and the first non-empty one in group order is
    // returned.
    for (const std::string& problem :
         {decodedBlockProblem(directory, blockNumber(level, GroupBlock::Level), level, archiveSize),
          decodedBlockProblem(directory, blockNumber(level, GroupBlock::TextureMap), level,
                              archiveSize),
          extraBlockProblem(directory, blockNumber(level, GroupBlock::ExtraA), level, archiveSize,
                            kExtraBlockACapacity),
          extraBlockProblem(directory, blockNumber(level, GroupBlock::ExtraB), level, archiveSize,
                            kExtraBlockBCapacity)})
        if (!problem.empty())
            return problem;
    return overlapProblem(directory, level);
}

std::string levelWriteProblem(const ArkDirectory& directory, std::int32_t level,
                              const LevelGroupBuffers& from) {
    if (std::string problem = levelFitProblem(level, directory.blockCount()); !problem.empty())
        return problem;
    // A dataSize above capacity would make the span in addExtraPiece reach past the array.
    if (from.extraA.dataSize > static_cast<std::int32_t>(kExtraBlockACapacity) ||
        from.extraB.dataSize > static_cast<std::int32_t>(kExtraBlockBCapacity))
        return "an extra block of level " + std::to_string(level) + " is larger than its buffer";
    // Mirrors piecesToWrite: the level block and texture map are always written, an extra block
    // only when it has data.
    std::vector<std::int32_t> written{blockNumber(level, GroupBlock::Level),
                                      blockNumber(level, GroupBlock::TextureMap)};
    if (from.extraA.hasData())
        written.push_back(blockNumber(level, GroupBlock::ExtraA));
    if (from.extraB.hasData())
        written.push_back(blockNumber(level, GroupBlock::ExtraB));
    for (const std::int32_t block : written) {
        const std::int32_t offset = directory.entry(BlockTable::Offsets, block);
        if (offset < 0 || static_cast<std::size_t>(offset) < directory.byteSize())
            return blockName(block, level) + " would overwrite the directory at offset " +
                   std::to_string(offset);
    }
    return {};
}

std::vector<std::int32_t> levelsSharingSavedBlocks(const ArkDirectory& directory,
                                                   std::int32_t level, std::uint64_t archiveSize) {
    const std::vector<BlockExtent> saved = levelExtents(directory, level, kSavedBlocks);
    const auto fileEnd = static_cast<std::int64_t>(archiveSize);
    std::vector<std::int32_t> sharing;
    for (std::int32_t other = 0; other < listedLevelCount(directory.blockCount()); ++other) {
        // Entry `other` is that level's level block. An offset of 0 or below marks the level as
        // not in use.
        if (other == level || directory.entry(BlockTable::Offsets, other) <= 0)
            continue;
        for (BlockExtent theirs : levelExtents(directory, other, kAllBlocks)) {
            // A block placed behind the end starts past fileEnd, so clipping leaves begin ≥ end,
            // and shareBytes treats it as empty.
            theirs.end = std::min(theirs.end, fileEnd);
            if (std::ranges::any_of(
                    saved, [&](const BlockExtent& ours) { return shareBytes(ours, theirs); })) {
                sharing.push_back(other);
                // Each level is listed once, and the outer loop keeps the result in ascending
                // level order.
                break;
            }
        }
    }
    return sharing;
}

} // namespace dm
