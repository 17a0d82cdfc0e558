/*
 * Loads one level's four blocks through a staging copy and writes them back as a set of file
 * pieces. loadLevelBlocks runs levelLoadProblem first, reads into StagedGroup, and gives a level
 * block or texture map that was stored compressed a new directory place behind the archive's end;
 * the caller's directory and buffers change only after every read has run. writeLevelBlocks puts
 * the directory at offset 0 and the blocks at their offsets inside editFileSafely, after checking
 * that no other level's entries changed in the file. saveLevelBlocks first moves both written
 * blocks behind the end when they share bytes with another level, and it keeps the new places only
 * if the write succeeds.
 */
#include "level_blocks_io.h"

#include "archive_read_message.h"
#include "block_decoder.h"
#include "block_placement.h"
#include "common/file_reader.h"
#include "common/safe_file.h"
#include "level_group_checks.h"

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
    // Scratch output used by both decoded reads in turn; the level block's copy is taken out
    // before the texture map is decoded into it.
    UnpackedBuffer unpacked{};
};

// Reads a block as stored into a zeroed buffer and decodes up to `outLen` bytes of it.
void readDecoded(FileReader& file, const ArkDirectory& directory, std::int32_t block,
                 std::size_t outLen, UnpackedBuffer& unpacked) {
    // Value-initialised, so any bytes the file cannot supply stay zero. The stored size was
    // limited to kPackedCapacity by levelLoadProblem.
    std::vector<std::uint8_t> packed(
        static_cast<std::size_t>(directory.entry(BlockTable::DataSizes, block)));
    file.readAt(static_cast<std::uint64_t>(directory.entry(BlockTable::Offsets, block)), packed);
    decodeLimited(packed, outLen, unpacked);
}

// Reads one of the two blocks that the editor understands, decoding at most `decodeLimit` bytes
// when it is stored compressed; true when it was.
bool readKnownBlock(FileReader& file, const ArkDirectory& directory, std::int32_t block,
                    std::span<std::uint8_t> into, std::size_t decodeLimit,
                    UnpackedBuffer& unpacked) {
    // A raw block is read at its buffer's full size (31752 or 134 bytes), whatever its stored size
    // says.
    if (!directory.isCompressed(block)) {
        file.readAt(static_cast<std::uint64_t>(directory.entry(BlockTable::Offsets, block)), into);
        return false;
    }
    readDecoded(file, directory, block, decodeLimit, unpacked);
    // Only the span's length is kept, so a level block decoded up to kUnpackedCapacity is cut to
    // 31752 bytes. True tells the caller the block must move: its bytes will be written raw at
    // full size, which its compressed slot need not hold.
    std::copy_n(unpacked.begin(), into.size(), into.begin());
    return true;
}

// Copies an extra block's flag, sizes and stored bytes exactly as found; the bytes beyond dataSize
// keep what the buffer held before.
template <std::size_t Capacity>
void readExtraBlock(FileReader& file, const ArkDirectory& directory, std::int32_t block,
                    ExtraBlockState<Capacity>& extra) {
    const BlockEntry entry = directory.blockEntry(block);
    extra.compressed = (entry.flags & kCompressedFlag) != 0;
    extra.dataSize = entry.dataSize;
    extra.roomSize = entry.roomSize;
    // dataSize was checked against Capacity by extraBlockProblem, so first() stays inside the
    // array.
    if (entry.dataSize > 0)
        file.readAt(static_cast<std::uint64_t>(entry.offset),
                    std::span(extra.bytes).first(static_cast<std::size_t>(entry.dataSize)));
}

// A piece of the file that a save writes (sizes checked by levelWriteProblem).
struct FilePiece {
    std::int32_t offset;
    // A view into the caller's directory or buffers, which must stay alive until editFileSafely
    // has finished.
    std::span<const std::uint8_t> bytes;
};

template <std::size_t Capacity>
void addExtraPiece(std::vector<FilePiece>& pieces, const ArkDirectory& directory,
                   std::int32_t block, const ExtraBlockState<Capacity>& extra) {
    // An extra block with no data writes no bytes, though its directory entry still goes out with
    // the directory piece.
    if (extra.hasData())
        pieces.push_back({directory.entry(BlockTable::Offsets, block),
                          std::span(extra.bytes).first(static_cast<std::size_t>(extra.dataSize))});
}

std::vector<FilePiece> piecesToWrite(std::int32_t level, const ArkDirectory& directory,
                                     const LevelGroupBuffers& from) {
    const std::int32_t levelBlock = blockNumber(level, GroupBlock::Level);
    const std::int32_t textureMap = blockNumber(level, GroupBlock::TextureMap);
    // The directory comes first. levelWriteProblem keeps every block offset at or past the
    // directory's end, so no block piece lands on the directory.
    std::vector<FilePiece> pieces{
        {0, directory.bytes()},
        {directory.entry(BlockTable::Offsets, levelBlock), from.levelBlock},
        {directory.entry(BlockTable::Offsets, textureMap), from.textureMap}};
    addExtraPiece(pieces, directory, blockNumber(level, GroupBlock::ExtraA), from.extraA);
    addExtraPiece(pieces, directory, blockNumber(level, GroupBlock::ExtraB), from.extraB);
    return pieces;
}

// True when the directory in the file is the one in memory apart from the entries of `level`,
// which the save writes anew. Any other difference was made by another program since the directory
// was read, and writing the one in memory would undo it.
bool directoryUnchangedElsewhere(std::span<const std::uint8_t> file, std::int32_t level,
                                 const ArkDirectory& directory) {
    // A file now shorter than the directory counts as changed.
    if (file.size() < directory.byteSize())
        return false;
    ArkDirectory inFile;
    inFile.assign(directory.blockCount(), file);
    // This level's four entries are copied over from memory, so entries that load moved behind the
    // end are not reported as differences.
    for (const GroupBlock part :
         {GroupBlock::Level, GroupBlock::TextureMap, GroupBlock::ExtraA, GroupBlock::ExtraB})
        inFile.setBlockEntry(blockNumber(level, part),
                             directory.blockEntry(blockNumber(level, part)));
    // The block count sits in the compared bytes too, so a changed count also fails the check.
    return std::ranges::equal(inFile.bytes(), directory.bytes());
}

} // namespace

Status loadLevelBlocks(const std::string& path, std::uint64_t archiveSize, std::int32_t level,
                       ArkDirectory& directory, const LevelGroupBuffers& into) {
    if (std::string problem = levelLoadProblem(directory, level, archiveSize); !problem.empty())
        return Status::failure(archiveReadMessage(path, problem));
    FileReader file(path);
    if (!file.ok())
        return Status::failure(archiveReadMessage(path, file.reason()));

    // The staged buffers together exceed 60 kB (31752 + 4096 + 32768 and more); make_unique keeps
    // them off the stack.
    auto staged = std::make_unique<StagedGroup>();
    // Staging starts from the caller's state, so buffer bytes that a read does not reach keep
    // their old values.
    staged->directory = directory;
    std::copy(into.levelBlock.begin(), into.levelBlock.end(), staged->levelBlock.begin());
    std::copy(into.textureMap.begin(), into.textureMap.end(), staged->textureMap.begin());
    staged->extraA = into.extraA;
    staged->extraB = into.extraB;

    // levelLoadProblem has rejected sizes above kMaxArchiveSize, so the narrowing keeps the value,
    // and S + 1 plus all four blocks still fits in 32 bits.
    const auto size = static_cast<std::int32_t>(archiveSize);
    // The level block is decoded whole and cut to its size; the texture map stops at its size.
    const bool levelBlockMoved =
        readKnownBlock(file, directory, blockNumber(level, GroupBlock::Level), staged->levelBlock,
                       kUnpackedCapacity, staged->unpacked);
    // Only the staged directory takes the new place. The reads below still use `directory`, whose
    // offsets point at the bytes really stored in the file.
    if (levelBlockMoved)
        placeDecodedLevelBlock(staged->directory, level, size);
    // Passing levelBlockMoved lets the texture map go behind a moved level block instead of onto
    // the same S + 1.
    if (readKnownBlock(file, directory, blockNumber(level, GroupBlock::TextureMap),
                       staged->textureMap, kTextureMapSize, staged->unpacked))
        placeDecodedTextureMap(staged->directory, level, size, levelBlockMoved);
    readExtraBlock(file, directory, blockNumber(level, GroupBlock::ExtraA), staged->extraA);
    readExtraBlock(file, directory, blockNumber(level, GroupBlock::ExtraB), staged->extraB);

    // Commit point: past the checks above, nothing returns a failure, so the caller's state is
    // replaced only after every block has been read.
    directory = staged->directory;
    std::copy(staged->levelBlock.begin(), staged->levelBlock.end(), into.levelBlock.begin());
    std::copy(staged->textureMap.begin(), staged->textureMap.end(), into.textureMap.begin());
    into.extraA = staged->extraA;
    into.extraB = staged->extraB;
    return Status::success();
}

Status writeLevelBlocks(const std::string& path, std::int32_t level, const ArkDirectory& directory,
                        const LevelGroupBuffers& from) {
    if (std::string problem = levelWriteProblem(directory, level, from); !problem.empty())
        return Status::failure("Cannot write \"" + path + "\": " + problem + ".");
    const std::vector<FilePiece> pieces = piecesToWrite(level, directory, from);
    // The check runs on the file as it is at save time, not as it was when the level was opened.
    return editFileSafely(path, [&](std::vector<std::uint8_t>& file) {
        if (!directoryUnchangedElsewhere(file, level, directory))
            return Status::failure("Cannot write \"" + path +
                                   "\": another program changed its directory since the level was "
                                   "opened, and saving would undo that change.");
        for (const FilePiece& piece : pieces) {
            const auto offset = static_cast<std::size_t>(piece.offset);
            // Growing the vector zero-fills any gap. For example, with S = 1000 and the level
            // block at 1001, the file grows to 32753 bytes and byte 1000 reads as zero.
            if (file.size() < offset + piece.bytes.size())
                file.resize(offset + piece.bytes.size());
            std::copy(piece.bytes.begin(), piece.bytes.end(),
                      file.begin() + static_cast<std::ptrdiff_t>(offset));
        }
        return Status::success();
    });
}

LevelSave saveLevelBlocks(const std::string& path, std::int32_t level, std::uint64_t archiveSize,
                          ArkDirectory& directory, const LevelGroupBuffers& from) {
    // Sharing is judged on the directory as it stands, before any new placement.
    LevelSave save{.movedAwayFrom = levelsSharingSavedBlocks(directory, level, archiveSize)};
    ArkDirectory placed = directory;
    if (!save.movedAwayFrom.empty()) {
        const auto size = static_cast<std::int32_t>(archiveSize);
        // Both blocks move even when only one of them shares bytes; `true` puts the texture map
        // behind the moved level block.
        placeDecodedLevelBlock(placed, level, size);
        placeDecodedTextureMap(placed, level, size, true);
    }
    save.status = writeLevelBlocks(path, level, placed, from);
    // On failure the caller's directory keeps the old places, matching the unchanged file.
    if (save.status.ok())
        directory = placed;
    return save;
}

} // namespace dm
