#pragma once
// The string pack: one Huffman tree shared by every string, a directory of numbered blocks, and
// the blocks of encoded strings. All integers are little-endian.
//
//   0        node count N (2 bytes)
//   2        N nodes of 4 bytes: character, parent, left child, right child (255 = none)
//   2 + 4N   block count B (2 bytes)
//   4 + 4N   B directory entries of 6 bytes: block id (2), file offset of the block (4)
//   ...      the blocks, in directory order; the last one runs to the end of the file
//
// The root is the last node. A block is its string count C, C offsets of 2 bytes relative to the
// end of that table, and the strings, each coded most significant bit first and ending on a byte
// boundary.

#include "lexipak/pack_bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lexipak {

inline constexpr std::uint8_t noChild = 255;
inline constexpr char endMarker = '|';
inline constexpr std::size_t maxBlocks = 2047;
inline constexpr std::size_t nodeSize = 4;
inline constexpr std::size_t entrySize = 6;

struct PackNode {
    std::uint8_t character = 0;
    std::uint8_t parent = 0;
    std::uint8_t left = noChild;
    std::uint8_t right = noChild;
};

struct BlockEntry {
    std::uint16_t id = 0;
    std::uint32_t offset = 0;
};

// One bit (0 = left, 1 = right) per entry, from the root down.
using BitCode = std::vector<std::uint8_t>;

struct StringPack {
    // The whole pack; the packing commands change it here first (a result whose accepted blocks a
    // caller took lacks them: pack_commands.h).
    PackBytes file;
    std::vector<PackNode> nodes; // never empty
    std::vector<BlockEntry> directory;
    std::array<std::optional<std::size_t>, 256> characterNodes{}; // node of each byte value
    std::vector<BitCode> codes; // one per node; the root's code is empty

    std::size_t root() const { return nodes.size() - 1; }
    std::size_t directoryStart() const { return 4 + nodeSize * nodes.size(); }
    std::size_t blocksStart() const { return directoryStart() + entrySize * directory.size(); }
};

struct LoadResult {
    std::optional<StringPack> pack;
    std::string refusal;         // the console message when there is no pack
    std::size_t brokenCodes = 0; // nodes whose way to the root is damaged
};

// Reads the tree and the directory and derives the node codes and the character table. Refuses a
// pack without blocks or tree, with more than maxBlocks blocks, or whose directory does not fit.
LoadResult loadStringPack(PackBytes file);

struct NodeCode {
    BitCode bits;
    bool broken = false; // a step that is no child link, or a way that never reaches the root
};

// The code of node v (v below the root): the child links from the root down to it. A way that
// never reaches the root gives an empty code.
NodeCode nodeCode(std::span<const PackNode> nodes, std::size_t v);

// Appends a 16-bit value, low byte first, as the pack stores its counts, ids and offsets.
void appendU16(std::vector<std::uint8_t>& out, std::size_t value);

// The bytes of block k, from its offset to the next block's offset or the end of the file,
// limited to the file.
std::span<const std::uint8_t> readBlockBytes(const StringPack& pack, std::size_t k);

// A console message when a block starts outside the block area or before the block ahead of it.
std::optional<std::string> findPlacementFault(const StringPack& pack);

} // namespace lexipak
