#pragma once
// The byte layouts of the demo game's data files.

#include "pictures/palette.h"

#include <cstdint>
#include <vector>

namespace dm::demo {

// pals.dat: 256 colours of three 6-bit components.
std::vector<std::uint8_t> encodePaletteFile(const PaletteBytes& palette);

// T64.TR: an uninterpreted byte, the texture size 64, the count, one offset per texture, then
// the 64 × 64 pictures. At most 512 textures.
std::vector<std::uint8_t> encodeTextureFile(const std::vector<std::vector<std::uint8_t>>& textures);

// doors.gr: format 1, the count, one offset per bitmap, then per bitmap its header (type 4,
// width 32, height 64) and its 32 × 64 pixels. At most 32 bitmaps.
std::vector<std::uint8_t> encodeDoorFile(const std::vector<std::vector<std::uint8_t>>& doors);

// lev.ark: 320 blocks with the showcase as level 0, the compressed cavern as level 1 and the
// faulty level as level 2; every other level slot empty.
std::vector<std::uint8_t> encodeDemoArchive();

// strings.pak: the demo game's texts under a Huffman tree of their own.
std::vector<std::uint8_t> encodeStringPack();

} // namespace dm::demo
