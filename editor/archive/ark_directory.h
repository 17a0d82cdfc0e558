#pragma once
// The archive's directory, held as the raw bytes read from the file: BlockCount, two bytes the
// editor does not interpret, then four tables of N little-endian 32-bit values each (offsets,
// flags, data sizes, room sizes). Every update is made in place on these bytes, so a save writes
// back exactly what was read apart from the entries the editor changed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace dm {

inline constexpr std::int32_t kMaxBlockCount = 640;
inline constexpr std::size_t kDirectoryHeaderSize = 6;
inline constexpr std::size_t kDirectoryCapacity = kDirectoryHeaderSize + 16 * kMaxBlockCount;

// Bit 1 of a block's flags: its data is stored compressed.
inline constexpr std::int32_t kCompressedFlag = 2;

enum class BlockTable { Offsets = 0, Flags = 1, DataSizes = 2, RoomSizes = 3 };

// One block's values in the four tables.
struct BlockEntry {
    std::int32_t offset = 0;
    std::int32_t flags = 0;
    std::int32_t dataSize = 0;
    std::int32_t roomSize = 0;
    bool operator==(const BlockEntry&) const = default;
};

// Size in bytes of the directory of an archive with `blockCount` blocks.
constexpr std::size_t directorySize(std::int32_t blockCount) {
    return kDirectoryHeaderSize + 16 * static_cast<std::size_t>(blockCount);
}

class ArkDirectory {
  public:
    // N, as read from the first four bytes; 0 to kMaxBlockCount.
    std::int32_t blockCount() const { return blockCount_; }
    std::size_t byteSize() const { return directorySize(blockCount_); }

    // The 32-bit value at a byte position of the directory. Positions past the buffer read as 0
    // and are not written.
    std::int32_t directoryValue(std::size_t position) const;
    void setDirectoryValue(std::size_t position, std::int32_t value);

    // Byte position of entry `block` of `table`: 6 + 4·(t·N + b).
    std::size_t entryPosition(BlockTable table, std::int32_t block) const;
    std::int32_t entry(BlockTable table, std::int32_t block) const;
    void setEntry(BlockTable table, std::int32_t block, std::int32_t value);

    BlockEntry blockEntry(std::int32_t block) const;
    void setBlockEntry(std::int32_t block, const BlockEntry& entry);
    bool isCompressed(std::int32_t block) const;

    // The directory as it goes into the file: its first byteSize() bytes.
    std::span<const std::uint8_t> bytes() const { return std::span(bytes_).first(byteSize()); }

    // Takes `fileBytes` (at least directorySize(blockCount) of them) as the whole directory.
    // Only readArchiveDirectory and test code call it, after checking the count.
    void assign(std::int32_t blockCount, std::span<const std::uint8_t> fileBytes);

    bool operator==(const ArkDirectory&) const = default;

  private:
    std::array<std::uint8_t, kDirectoryCapacity> bytes_{};
    std::int32_t blockCount_ = 0;
};

} // namespace dm
