#include "level_blocks_io.h"

#include "archive_file.h"
#include "block_decoder.h"
#include "block_placement.h"
#include "common/safe_file.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace dm {
namespace {

// The blocks as they are being read; they replace the caller's only when everything is read.
struct StagedGroup {
    ArkDirectory directory;
    std::array<std::uint8_t, kLevelBlockSize> levelBlock{};
    std::array<std::uint8_t, kTextureMapSize> textureMap{};
    ExtraBlockA extraA;
    ExtraBlockB extraB;
    UnpackedBuffer unpacked{};
};

std::string blockName(std::int32_t block, std::int32_t level) {
    return "block " + std::to_string(block) + " of level " + std::to_string(level);
}

// Why a block that is to be read or written cannot be, or an empty text when it can.
std::string placementProblem(const ArkDirectory& directory, std::int32_t block, std::int32_t level,
                             std::uint64_t fileSize) {
    const std::int32_t offset = directory.entry(BlockTable::Offsets, block);
    if (offset < 0 || static_cast<std::size_t>(offset) < directory.byteSize())
        return blockName(block, level) + " starts at offset " + std::to_string(offset) +
               ", inside the directory";
    if (static_cast<std::uint64_t>(offset) > fileSize)
        return blockName(block, level) + " starts at offset " + std::to_string(offset) +
               ", behind the end of the file (" + std::to_string(fileSize) + " bytes)";
    return {};
}

std::string sizeProblem(const ArkDirectory& directory, std::int32_t block, std::int32_t level,
                        std::size_t limit) {
    const std::int32_t size = directory.entry(BlockTable::DataSizes, block);
    if (size < 0 || static_cast<std::size_t>(size) > limit)
        return blockName(block, level) + " has a stored size of " + std::to_string(size) +
               " bytes, outside 0 to " + std::to_string(limit);
    return {};
}

std::string levelProblem(const ArkDirectory& directory, std::int32_t level) {
    return levelFitProblem(level, directory.blockCount());
}

// A level block or texture map: read whole, or decoded when stored compressed.
std::string decodedBlockProblem(const ArkDirectory& directory, std::int32_t block,
                                std::int32_t level, std::uint64_t fileSize) {
    std::string problem = placementProblem(directory, block, level, fileSize);
    if (problem.empty() && directory.isCompressed(block))
        problem = sizeProblem(directory, block, level, kPackedCapacity);
    return problem;
}

std::string extraBlockProblem(const ArkDirectory& directory, std::int32_t block, std::int32_t level,
                              std::uint64_t fileSize, std::size_t capacity) {
    std::string problem = sizeProblem(directory, block, level, capacity);
    if (problem.empty() && directory.entry(BlockTable::DataSizes, block) > 0)
        problem = placementProblem(directory, block, level, fileSize);
    return problem;
}

std::string loadProblem(const ArkDirectory& directory, std::int32_t level,
                        std::uint64_t archiveSize) {
    if (std::string problem = levelProblem(directory, level); !problem.empty())
        return problem;
    if (archiveSize > kMaxArchiveSize)
        return "the file is too large (" + std::to_string(archiveSize) + " bytes)";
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
    return {};
}

// Reads a block as stored into a zeroed buffer and decodes up to `outLen` bytes of it.
void readDecoded(ArchiveFile& file, const ArkDirectory& directory, std::int32_t block,
                 std::size_t outLen, UnpackedBuffer& unpacked) {
    std::vector<std::uint8_t> packed(
        static_cast<std::size_t>(directory.entry(BlockTable::DataSizes, block)));
    file.readAt(static_cast<std::uint64_t>(directory.entry(BlockTable::Offsets, block)), packed);
    decodeLimited(packed, outLen, unpacked);
}

// Reads one of the two blocks that the editor understands, decoding at most `decodeLimit` bytes
// when it is stored compressed; true when it was.
bool readKnownBlock(ArchiveFile& file, const ArkDirectory& directory, std::int32_t block,
                    std::span<std::uint8_t> into, std::size_t decodeLimit,
                    UnpackedBuffer& unpacked) {
    if (!directory.isCompressed(block)) {
        file.readAt(static_cast<std::uint64_t>(directory.entry(BlockTable::Offsets, block)), into);
        return false;
    }
    readDecoded(file, directory, block, decodeLimit, unpacked);
    std::copy_n(unpacked.begin(), into.size(), into.begin());
    return true;
}

template <std::size_t Capacity>
void readExtraBlock(ArchiveFile& file, const ArkDirectory& directory, std::int32_t block,
                    ExtraBlockState<Capacity>& extra) {
    const BlockEntry entry = directory.blockEntry(block);
    extra.compressed = (entry.flags & kCompressedFlag) != 0;
    extra.dataSize = entry.dataSize;
    extra.roomSize = entry.roomSize;
    if (entry.dataSize > 0)
        file.readAt(static_cast<std::uint64_t>(entry.offset),
                    std::span(extra.bytes).first(static_cast<std::size_t>(entry.dataSize)));
}

// A piece of the file that a save writes.
struct FilePiece {
    std::int32_t block; // -1 for the directory
    std::int32_t offset;
    std::span<const std::uint8_t> bytes;
};

template <std::size_t Capacity>
void addExtraPiece(std::vector<FilePiece>& pieces, const ArkDirectory& directory,
                   std::int32_t block, const ExtraBlockState<Capacity>& extra) {
    if (extra.hasData())
        pieces.push_back({block, directory.entry(BlockTable::Offsets, block),
                          std::span(extra.bytes)
                              .first(std::min<std::size_t>(static_cast<std::size_t>(extra.dataSize),
                                                           Capacity))});
}

std::vector<FilePiece> piecesToWrite(std::int32_t level, const ArkDirectory& directory,
                                     const LevelGroupBuffers& from) {
    const std::int32_t levelBlock = blockNumber(level, GroupBlock::Level);
    const std::int32_t textureMap = blockNumber(level, GroupBlock::TextureMap);
    std::vector<FilePiece> pieces{
        {-1, 0, directory.bytes()},
        {levelBlock, directory.entry(BlockTable::Offsets, levelBlock), from.levelBlock},
        {textureMap, directory.entry(BlockTable::Offsets, textureMap), from.textureMap}};
    addExtraPiece(pieces, directory, blockNumber(level, GroupBlock::ExtraA), from.extraA);
    addExtraPiece(pieces, directory, blockNumber(level, GroupBlock::ExtraB), from.extraB);
    return pieces;
}

std::string writeProblem(std::int32_t level, const ArkDirectory& directory,
                         const LevelGroupBuffers& from, const std::vector<FilePiece>& pieces) {
    if (std::string problem = levelProblem(directory, level); !problem.empty())
        return problem;
    if (from.extraA.dataSize > static_cast<std::int32_t>(kExtraBlockACapacity) ||
        from.extraB.dataSize > static_cast<std::int32_t>(kExtraBlockBCapacity))
        return "an extra block of level " + std::to_string(level) + " is larger than its buffer";
    for (const FilePiece& piece : pieces)
        if (piece.block >= 0 &&
            (piece.offset < 0 || static_cast<std::size_t>(piece.offset) < directory.byteSize()))
            return blockName(piece.block, level) + " would overwrite the directory at offset " +
                   std::to_string(piece.offset);
    return {};
}

} // namespace

Status loadLevelBlocks(const std::string& path, std::uint64_t archiveSize, std::int32_t level,
                       ArkDirectory& directory, const LevelGroupBuffers& into) {
    if (std::string problem = loadProblem(directory, level, archiveSize); !problem.empty())
        return Status::failure(archiveReadMessage(path, problem));
    ArchiveFile file(path);
    if (!file.ok())
        return Status::failure(archiveReadMessage(path, file.reason()));

    auto staged = std::make_unique<StagedGroup>();
    staged->directory = directory;
    std::copy(into.levelBlock.begin(), into.levelBlock.end(), staged->levelBlock.begin());
    std::copy(into.textureMap.begin(), into.textureMap.end(), staged->textureMap.begin());
    staged->extraA = into.extraA;
    staged->extraB = into.extraB;

    const auto size = static_cast<std::int32_t>(archiveSize);
    // The level block is decoded whole and cut to its size; the texture map stops at its size.
    const bool levelBlockMoved =
        readKnownBlock(file, directory, blockNumber(level, GroupBlock::Level), staged->levelBlock,
                       kUnpackedCapacity, staged->unpacked);
    if (levelBlockMoved)
        placeDecodedLevelBlock(staged->directory, level, size);
    if (readKnownBlock(file, directory, blockNumber(level, GroupBlock::TextureMap),
                       staged->textureMap, kTextureMapSize, staged->unpacked))
        placeDecodedTextureMap(staged->directory, level, size, levelBlockMoved);
    readExtraBlock(file, directory, blockNumber(level, GroupBlock::ExtraA), staged->extraA);
    readExtraBlock(file, directory, blockNumber(level, GroupBlock::ExtraB), staged->extraB);

    directory = staged->directory;
    std::copy(staged->levelBlock.begin(), staged->levelBlock.end(), into.levelBlock.begin());
    std::copy(staged->textureMap.begin(), staged->textureMap.end(), into.textureMap.begin());
    into.extraA = staged->extraA;
    into.extraB = staged->extraB;
    return Status::success();
}

Status writeLevelBlocks(const std::string& path, std::int32_t level, const ArkDirectory& directory,
                        const LevelGroupBuffers& from) {
    const std::vector<FilePiece> pieces = piecesToWrite(level, directory, from);
    if (std::string problem = writeProblem(level, directory, from, pieces); !problem.empty())
        return Status::failure("Cannot write \"" + path + "\": " + problem + ".");
    return editFileSafely(path, [&pieces](std::vector<std::uint8_t>& file) {
        for (const FilePiece& piece : pieces) {
            const auto offset = static_cast<std::size_t>(piece.offset);
            if (file.size() < offset + piece.bytes.size())
                file.resize(offset + piece.bytes.size());
            std::copy(piece.bytes.begin(), piece.bytes.end(),
                      file.begin() + static_cast<std::ptrdiff_t>(offset));
        }
        return Status::success();
    });
}

} // namespace dm
