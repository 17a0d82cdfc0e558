#pragma once
// Generated game-like text for the string pack figure: the same words on every run.

#include <cstddef>
#include <string>
#include <vector>

namespace dm::bench {

// `blockCount` blocks of `stringsPerBlock` strings: sentences of invented words with capitals,
// digits and punctuation, some over several lines. No string holds the end marker '|'.
std::vector<std::vector<std::string>> generateTextBlocks(std::size_t blockCount,
                                                         std::size_t stringsPerBlock);

} // namespace dm::bench
