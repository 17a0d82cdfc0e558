/*
 * Reads and writes the directory's 32-bit values at byte positions in a fixed buffer of
 * kDirectoryCapacity bytes. Table entries are found by their byte position, and whole block
 * entries are made from four such values. Positions that would run past the buffer read as 0, and
 * writes to them are dropped.
 */
#include "ark_directory.h"

#include "common/little_endian.h"

#include <algorithm>

namespace dm {

std::int32_t ArkDirectory::directoryValue(std::size_t position) const {
    // bytes_.size() is the constant capacity, so the subtraction cannot wrap. The bound is the
    // whole buffer, not byteSize(), so positions just past the current directory still read and
    // write.
    if (position > bytes_.size() - 4)
        return 0;
    return readI32(bytes_, position);
}

void ArkDirectory::setDirectoryValue(std::size_t position, std::int32_t value) {
    if (position <= bytes_.size() - 4)
        writeI32(bytes_, position, value);
}

std::size_t ArkDirectory::entryPosition(BlockTable table, std::int32_t block) const {
    const auto t = static_cast<std::size_t>(table);
    // Example: with N = 10, the flags of block 3 sit at 6 + 4·(1·10 + 3) = 58.
    return kDirectoryHeaderSize +
           4 * (t * static_cast<std::size_t>(blockCount_) + static_cast<std::size_t>(block));
}

std::int32_t ArkDirectory::entry(BlockTable table, std::int32_t block) const {
    return directoryValue(entryPosition(table, block));
}

void ArkDirectory::setEntry(BlockTable table, std::int32_t block, std::int32_t value) {
    setDirectoryValue(entryPosition(table, block), value);
}

BlockEntry ArkDirectory::blockEntry(std::int32_t block) const {
    return {entry(BlockTable::Offsets, block), entry(BlockTable::Flags, block),
            entry(BlockTable::DataSizes, block), entry(BlockTable::RoomSizes, block)};
}

void ArkDirectory::setBlockEntry(std::int32_t block, const BlockEntry& value) {
    setEntry(BlockTable::Offsets, block, value.offset);
    setEntry(BlockTable::Flags, block, value.flags);
    setEntry(BlockTable::DataSizes, block, value.dataSize);
    setEntry(BlockTable::RoomSizes, block, value.roomSize);
}

bool ArkDirectory::isCompressed(std::int32_t block) const {
    return (entry(BlockTable::Flags, block) & kCompressedFlag) != 0;
}

void ArkDirectory::assign(std::int32_t blockCount, std::span<const std::uint8_t> fileBytes) {
    // Example: a count of 700 becomes 640; a negative count becomes 0.
    blockCount_ = std::clamp(blockCount, 0, kMaxBlockCount);
    const std::size_t size = std::min(directorySize(blockCount_), fileBytes.size());
    // Clearing first removes bytes left by an earlier, larger directory. When fileBytes is short,
    // only the bytes it has are copied and the rest stays zero.
    bytes_.fill(0);
    std::copy_n(fileBytes.begin(), size, bytes_.begin());
}

} // namespace dm
