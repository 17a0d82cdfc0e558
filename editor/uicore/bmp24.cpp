/*
 * Reads an uncompressed 24-bit BMP straight into an RgbSurface. It checks the 54 bytes of headers,
 * then that the file holds every row the header claims, then reads only the rows that fit the
 * surface. Each row's B, G, R triples are turned into words and passed to setRowWords. Any failed
 * check or read returns nullopt, which lets the caller fall back to another reader.
 */
#include "bmp24.h"

#include "common/little_endian.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace dm {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;

} // namespace

std::optional<RgbSurface> readBmp24(const std::string& path, int width, int height) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    // The file is opened at its end, so tellg gives its size. A failed tellg (-1) becomes 0, and
    // the size check below then refuses the file.
    const auto fileSize = static_cast<std::uint64_t>(std::max<std::streamoff>(file.tellg(), 0));
    std::array<std::uint8_t, kHeadersSize> header{};
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()) || header[0] != 'B' ||
        header[1] != 'M')
        return std::nullopt;
    const std::uint32_t pixelOffset = readU32(header, 10);
    const std::int32_t pictureWidth = readI32(header, 18);
    const std::int32_t pictureHeight = readI32(header, 22);
    // The checks are an info header of at least 40 bytes, one plane, 24 bits, no compression, a
    // positive width and a nonzero height other than INT32_MIN. The pixel data must not start
    // inside the headers. A negative height means rows are stored top first.
    if (readU32(header, 14) < kInfoHeaderSize || readU16(header, 26) != 1 ||
        readU16(header, 28) != 24 || readU32(header, 30) != 0 || pictureWidth <= 0 ||
        pictureHeight == 0 || pictureHeight == INT32_MIN || pixelOffset < kHeadersSize)
        return std::nullopt;
    // Rows are padded to whole 4-byte words; a positive height stores the bottom row first.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(pictureWidth) * 3 + 3) / 4 * 4;
    const auto rows = static_cast<std::uint64_t>(std::abs(std::int64_t{pictureHeight}));
    // Every row must be present before anything is read, and the sum is taken in 64 bits. For
    // example, width 5 takes 15 bytes, padded to 16 per row.
    if (pixelOffset + rowBytes * rows > fileSize)
        return std::nullopt;

    RgbSurface surface(width, height);
    const auto shownRows =
        std::min<std::uint64_t>(rows, static_cast<std::uint64_t>(surface.height()));
    const bool bottomUp = pictureHeight > 0;
    // The rows shown lie together in the file: read them in file order.
    const std::uint64_t firstStored = bottomUp ? rows - shownRows : 0;
    // For a bottom-up picture of 100 rows on a surface 60 high, 60 rows are shown and reading
    // starts at stored row 40. The last 60 stored rows are the picture's top 60.
    file.seekg(static_cast<std::streamoff>(pixelOffset + firstStored * rowBytes));
    std::vector<std::uint8_t> stored(rowBytes);
    std::vector<std::uint32_t> words(
        static_cast<std::size_t>(std::min(pictureWidth, surface.width())));
    for (std::uint64_t i = 0; i < shownRows; ++i) {
        if (!file.read(reinterpret_cast<char*>(stored.data()),
                       static_cast<std::streamsize>(rowBytes)))
            return std::nullopt;
        const std::uint8_t* pixel = stored.data();
        for (std::uint32_t& word : words) {
            // The stored order B, G, R becomes 0x00RRGGBB here, and setRowWords then sets the top
            // byte to 0xFF.
            word = pixel[0] | (std::uint32_t{pixel[1]} << 8) | (std::uint32_t{pixel[2]} << 16);
            pixel += 3;
        }
        // In a bottom-up file the first row read is the lowest row shown. With 60 rows shown, i 0
        // lands on y 59 and i 59 on y 0.
        const std::uint64_t y = bottomUp ? shownRows - 1 - i : i;
        surface.setRowWords(static_cast<int>(y), words);
    }
    return surface;
}

} // namespace dm
