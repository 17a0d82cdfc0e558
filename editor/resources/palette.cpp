/*
 * Fills the palette from the file's first bytes. Each stored value is multiplied by four and kept
 * to eight bits.
 */
#include "palette.h"

#include "common/file_reader.h"

namespace dm {

void loadPalette(const std::string& path, Palette& palette) {
    std::array<std::uint8_t, Palette::ByteCount> stored{};
    const std::size_t read = FileReader(path).readAt(0, stored);
    // Only the bytes the read reports are copied, so a short or failed read leaves the later
    // colours unchanged.
    for (std::size_t i = 0; i < read; ++i)
        palette.Bytes[i] = static_cast<std::uint8_t>(stored[i] * 4);
}

} // namespace dm
