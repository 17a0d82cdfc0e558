/*
 * Loads a pack from its bytes: it reads the node count, the tree and the block directory, refusing
 * a file whose counts or directory do not fit, then derives each node's code by walking parent
 * links to the root and maps each byte value to a node. Other helpers cut one block's bytes out of
 * the file, find the first block placed outside the block area or out of order, and write 16-bit
 * values in the pack's byte order.
 */
#include "lexipak/string_pack.h"

#include <algorithm>

namespace lexipak {
namespace {

std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Little-endian: the bytes 0x34, 0x12 give 0x1234.
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(readU16(bytes, at)) |
           (static_cast<std::uint32_t>(readU16(bytes, at + 2)) << 16);
}

// A count read from bytes past the end of the file is 0.
std::size_t countAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return at + 2 <= bytes.size() ? readU16(bytes, at) : 0;
}

std::vector<PackNode> readNodes(std::span<const std::uint8_t> file, std::size_t count) {
    std::vector<PackNode> nodes(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The table starts after the 2-byte node count; loadStringPack has already checked that it
        // lies inside the file.
        const std::size_t at = 2 + nodeSize * i;
        nodes[i] = {file[at], file[at + 1], file[at + 2], file[at + 3]};
    }
    return nodes;
}

std::vector<BlockEntry> readDirectory(std::span<const std::uint8_t> file, std::size_t start,
                                      std::size_t count) {
    std::vector<BlockEntry> directory(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t at = start + entrySize * k;
        directory[k] = {readU16(file, at), readU32(file, at + 2)};
    }
    return directory;
}

// Fills the codes and the character table; returns how many codes are broken.
std::size_t deriveCodes(StringPack& pack) {
    std::size_t broken = 0;
    pack.codes.assign(pack.nodes.size(), {});
    for (std::size_t v = 0; v < pack.root(); ++v) {
        NodeCode code = nodeCode(pack.nodes, v);
        broken += code.broken ? 1 : 0;
        pack.codes[v] = std::move(code.bits);
    }
    // The first node in table order carrying a byte value stands for it, inner nodes included.
    for (std::size_t i = pack.nodes.size(); i-- > 0;)
        pack.characterNodes[pack.nodes[i].character] = i;
    return broken;
}

std::string numberText(std::size_t value) {
    return std::to_string(value);
}

} // namespace

LoadResult loadStringPack(PackBytes file) {
    const std::span<const std::uint8_t> bytes = file.view();
    const std::size_t nodeCount = countAt(bytes, 0);
    // With N = 3 nodes the block count sits at offset 14 and the directory starts at 16.
    const std::size_t directoryStart = 4 + nodeSize * nodeCount;
    const std::size_t blockCount = countAt(bytes, directoryStart - 2);
    // Tested first: a file too short to hold the block count, an empty one included, reads a count
    // of 0 and stops here.
    if (blockCount == 0)
        return {std::nullopt, "Error: No blocks in Pakfile!", 0};
    if (nodeCount == 0)
        return {std::nullopt, "Error: No Tree in Pakfile!", 0};
    if (blockCount > maxBlocks)
        return {std::nullopt,
                "Error: " + numberText(blockCount) + " Blocks in Pakfile, more than " +
                    numberText(maxBlocks) + "!",
                0};
    // The node table lies before the directory, so this test also keeps the node reads below
    // inside the file.
    if (directoryStart + entrySize * blockCount > bytes.size())
        return {std::nullopt, "Error: Block directory runs past the end of the Pakfile!", 0};

    StringPack pack;
    pack.nodes = readNodes(bytes, nodeCount);
    pack.directory = readDirectory(bytes, directoryStart, blockCount);
    // The file moves into the pack only after the nodes and the directory were read through its
    // view.
    pack.file = std::move(file);
    // Broken codes do not refuse the pack; they are only counted for the caller.
    const std::size_t broken = deriveCodes(pack);
    return {std::move(pack), {}, broken};
}

NodeCode nodeCode(std::span<const PackNode> nodes, std::size_t v) {
    const std::size_t root = nodes.size() - 1;
    // Parent links are one byte wide, so a way to the root passes at most 256 nodes after v.
    const std::size_t stepLimit = std::min<std::size_t>(root, 256);
    NodeCode code;
    std::size_t steps = 0;
    for (std::size_t current = v; current != root; ++steps) {
        const std::size_t parent = nodes[current].parent;
        if (parent >= nodes.size() || steps == stepLimit)
            return {{}, true};
        // A parent that names current as neither child adds no bit but counts a step, which marks
        // the code broken below.
        if (nodes[parent].left == current)
            code.bits.push_back(0);
        else if (nodes[parent].right == current)
            code.bits.push_back(1);
        current = parent;
    }
    code.broken = steps > code.bits.size();
    // Bits were gathered from v upward; reversing puts the root's step first. Node 0 whose parent,
    // the root 2, has left child 0 gets the code {0}.
    std::reverse(code.bits.begin(), code.bits.end());
    return code;
}

void appendU16(std::vector<std::uint8_t>& out, std::size_t value) {
    // Bits above the low 16 are dropped.
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

std::span<const std::uint8_t> readBlockBytes(const StringPack& pack, std::size_t k) {
    const std::size_t size = pack.file.size();
    const std::size_t begin = std::min<std::size_t>(pack.directory[k].offset, size);
    const std::size_t next = k + 1 < pack.directory.size() ? pack.directory[k + 1].offset : size;
    // Clamping keeps the span inside the file: in a 100-byte file, offset 90 with a next offset of
    // 80 gives an empty block rather than a negative length.
    const std::size_t end = std::clamp<std::size_t>(next, begin, size);
    return pack.file.view().subspan(begin, end - begin);
}

std::optional<std::string> findPlacementFault(const StringPack& pack) {
    // Starting at the block area's start makes the first block's order test match the header test.
    // Equal offsets pass, so empty blocks are allowed; only the first fault found is reported.
    std::size_t previous = pack.blocksStart();
    for (std::size_t k = 0; k < pack.directory.size(); ++k) {
        const std::size_t offset = pack.directory[k].offset;
        const std::string start =
            "Error: Block " + numberText(k) + " starts at offset " + numberText(offset);
        if (offset < pack.blocksStart())
            return start + ", inside the Pakfile's header!";
        if (offset > pack.file.size())
            return start + ", past the end of the Pakfile!";
        if (offset < previous)
            return start + ", before Block " + numberText(k - 1) + "!";
        previous = offset;
    }
    return std::nullopt;
}

} // namespace lexipak
