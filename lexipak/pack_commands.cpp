#include "lexipak/pack_commands.h"

#include "lexipak/block_text_reader.h"
#include "lexipak/numeric_value.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace lexipak {
namespace {

// /P and /R write three offset bytes and a 0 byte per directory entry.
constexpr std::size_t shortOffsetLimit = std::size_t{1} << 24;

void writeBytes(std::vector<std::uint8_t>& file, std::size_t at,
                std::span<const std::uint8_t> bytes) {
    if (file.size() < at + bytes.size())
        file.resize(at + bytes.size());
    std::ranges::copy(bytes, file.begin() + static_cast<std::ptrdiff_t>(at));
}

void writeLittleEndian(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value,
                       std::size_t width) {
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < width; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    writeBytes(file, at, std::span(bytes).first(width));
}

// The block count requested by the text, after its console line; nothing after an error.
std::optional<std::size_t> requestedBlocks(BlockTextReader& reader, std::size_t limit,
                                           const std::string& aboveLimit, Console& console) {
    const double n = reader.readBlockCount();
    console.line("Nr of Blocks:" + signedNumberText(n));
    if (n == 0)
        console.error("Error: Nr of Blocks = 0!");
    else if (n < 0)
        console.error("Error: Nr of Blocks is negative!");
    else if (n > static_cast<double>(limit))
        console.error(aboveLimit);
    else
        return static_cast<std::size_t>(n);
    return std::nullopt;
}

bool accepted(const ParsedBlock& block, std::size_t k, Console& console) {
    const std::string number = std::to_string(k);
    if (block.status == BlockStatus::textEnded)
        console.error(" Error: Text ends before Block " + number + " is complete!");
    if (block.status == BlockStatus::tooLarge)
        console.error(" Error: Block " + number +
                      " holds more Strings or String bytes than 65535!");
    return block.status == BlockStatus::complete;
}

// Reads blocks first … B - 1 from the text and puts them one after another from `position`,
// pointing their directory entries at them: into the pack, or to the caller that takes them.
// Returns where the last one ends, nothing after an error.
std::optional<std::size_t> writeBlocksFromText(StringPack& pack, BlockTextReader& reader,
                                               std::size_t first, std::size_t position,
                                               Console& console, const AcceptedBlock& onAccepted) {
    for (std::size_t k = first; k < pack.directory.size(); ++k) {
        console.write(".");
        const ParsedBlock block = reader.parseBlockText();
        if (!accepted(block, k, console))
            return std::nullopt;
        if (position >= shortOffsetLimit) {
            console.error(" Error: Block " + std::to_string(k) + " would start at offset " +
                          std::to_string(position) +
                          ", but /P and /R write offsets below 16777216 only!");
            return std::nullopt;
        }
        pack.directory[k] = {reader.currentId(), static_cast<std::uint32_t>(position)};
        if (onAccepted)
            onAccepted(position, block.bytes);
        else
            writeBytes(pack.file.writable(), position, block.bytes);
        position += block.bytes.size();
    }
    return position;
}

void writeDirectoryEntries(StringPack& pack, std::size_t first, std::size_t offsetWidth) {
    for (std::size_t k = first; k < pack.directory.size(); ++k) {
        const std::size_t at = pack.directoryStart() + entrySize * k;
        std::vector<std::uint8_t>& file = pack.file.writable();
        writeLittleEndian(file, at, pack.directory[k].id, 2);
        writeLittleEndian(file, at + 2, pack.directory[k].offset, offsetWidth);
        writeLittleEndian(file, at + 2 + offsetWidth, 0, 4 - offsetWidth);
    }
}

// Moves everything from block 0 on 6 bytes further and adds an empty block at the new end.
StringPack withEmptyBlockAdded(const StringPack& pack) {
    StringPack added = pack;
    const std::size_t start =
        std::min<std::size_t>(pack.directory.front().offset, pack.file.size());
    const std::span<const std::uint8_t> moved = pack.file.view().subspan(start);
    added.file.writable().resize(pack.file.size() + entrySize);
    writeBytes(added.file.writable(), start + entrySize, moved);
    for (BlockEntry& entry : added.directory)
        entry.offset += entrySize;
    added.directory.push_back({0, static_cast<std::uint32_t>(added.file.size())});
    writeLittleEndian(added.file.writable(), added.directoryStart() - 2,
                      static_cast<std::uint32_t>(added.directory.size()), 2);
    writeDirectoryEntries(added, 0, 4);
    return added;
}

} // namespace

PackResult packAllBlocks(StringPack pack, FileText text, Console& console,
                         const AcceptedBlock& onAccepted) {
    BlockTextReader reader(std::move(text), pack, console);
    const auto n = requestedBlocks(reader, maxBlocks, "Error: Nr of Blocks above 2047!", console);
    if (!n)
        return {};
    pack.directory.assign(*n, {});
    // Every block is written anew: only the bytes before them are copied (zero bytes up to the
    // first block where the old pack ends before it), and what lay behind the new blocks in the
    // old pack comes back after them.
    const PackBytes old = std::exchange(pack.file, PackBytes());
    const std::span<const std::uint8_t> before =
        old.view().first(std::min(old.size(), pack.blocksStart()));
    std::vector<std::uint8_t>& file = pack.file.writable();
    file.assign(before.begin(), before.end());
    file.resize(pack.blocksStart());
    writeLittleEndian(file, pack.directoryStart() - 2, static_cast<std::uint32_t>(*n), 2);
    const auto blocksEnd =
        writeBlocksFromText(pack, reader, 0, pack.blocksStart(), console, onAccepted);
    if (!blocksEnd)
        return {};
    if (old.size() > *blocksEnd)
        file.insert(file.end(), old.view().begin() + static_cast<std::ptrdiff_t>(*blocksEnd),
                    old.view().end());
    writeDirectoryEntries(pack, 0, 3);
    return {std::move(pack), true};
}

PackResult replaceLastBlocks(StringPack pack, FileText text, Console& console,
                             const AcceptedBlock& onAccepted) {
    BlockTextReader reader(std::move(text), pack, console);
    const auto n =
        requestedBlocks(reader, pack.directory.size(), "Error: Too many Blocks!", console);
    if (!n)
        return {};
    const std::size_t first = pack.directory.size() - *n;
    const std::size_t blocksStart = pack.directory[first].offset;
    const auto blocksEnd =
        writeBlocksFromText(pack, reader, first, blocksStart, console, onAccepted);
    if (!blocksEnd)
        return {};
    writeDirectoryEntries(pack, first, 3);
    if (onAccepted) { // the old blocks' bytes where the new ones go are cut out with them
        std::vector<std::uint8_t>& file = pack.file.writable();
        file.erase(file.begin() + static_cast<std::ptrdiff_t>(std::min(blocksStart, file.size())),
                   file.begin() + static_cast<std::ptrdiff_t>(std::min(*blocksEnd, file.size())));
    }
    return {std::move(pack), true};
}

PackResult addBlock(StringPack pack, FileText text, Console& console,
                    const AcceptedBlock& onAccepted) {
    if (pack.directory.size() >= maxBlocks) {
        console.error("Error: Pakfile holds 2047 Blocks already, no room for another!");
        return {};
    }
    StringPack added = withEmptyBlockAdded(pack);
    PackResult replaced = replaceLastBlocks(added, std::move(text), console, onAccepted);
    if (!replaced.toWrite)
        replaced.toWrite = std::move(added);
    return replaced;
}

} // namespace lexipak
