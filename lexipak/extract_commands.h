#pragma once
// The commands that write the pack's blocks into the text file: all blocks (/E), the last blocks
// from a given one on (/L), and one block appended to the file (/E with a block number).

#include "lexipak/console.h"
#include "lexipak/string_pack.h"

#include <cstdint>
#include <string>

namespace lexipak {

// Writes the file header and the sections of blocks first … B - 1, replacing the text file's
// content, with a "." per block on the console. A first block at or past the end gives the file
// header alone.
void extractBlocks(const StringPack& pack, const std::string& packPath, const std::string& textPath,
                   std::size_t first, Console& console);

// Appends the section of block k to the text file, which is created when missing.
void extractOneBlock(const StringPack& pack, const std::string& textPath, std::int64_t k,
                     Console& console);

} // namespace lexipak
