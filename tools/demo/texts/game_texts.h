#pragma once
// The demo game's texts, arranged in the blocks of its string pack.

#include <cstdint>
#include <string>
#include <vector>

namespace dm::demo {

struct TextBlock {
    std::uint16_t id = 0;
    std::vector<std::string> texts; // without end markers; may hold line feeds
};

// Where the editor's owner list finds its names: block 0 from string 371 on.
constexpr std::size_t kOwnerNamesBlock = 0;
constexpr std::size_t kFirstOwnerString = 371;

// All blocks of the pack in directory order: general messages with the owner names (0),
// conversations (1), books and scrolls (2), object names (3), places (4), spell names (5),
// creature names (6), gravestones and writings (7).
std::vector<TextBlock> gameTextBlocks();

} // namespace dm::demo
