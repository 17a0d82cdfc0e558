#pragma once
// The game's 256 colours, read from pals.dat.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace dm {

struct Palette {
    static constexpr std::size_t ColourCount = 256;
    static constexpr std::size_t ByteCount = 3 * ColourCount;

    // Red, green, blue per colour, as stored in the file times 4 (0 ... 252).
    std::array<std::uint8_t, ByteCount> Bytes{};

    // Colour c for drawing: red + 256 * green + 65536 * blue.
    std::uint32_t packedColour(std::uint8_t colour) const {
        const std::size_t at = 3 * std::size_t{colour};
        return Bytes[at] | (std::uint32_t{Bytes[at + 1]} << 8) |
               (std::uint32_t{Bytes[at + 2]} << 16);
    }
};

// Reads the first 768 bytes of the file, each times 4 kept to 8 bits (so 64 wraps to 0). Bytes
// the file does not have, and all of them when it cannot be read, keep their colour.
void loadPalette(const std::string& path, Palette& palette);

} // namespace dm
