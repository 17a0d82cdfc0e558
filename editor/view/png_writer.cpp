#include "png_writer.h"

#include "common/safe_file.h"
#include "png_checksums.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace dm {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kStoredBlockLimit = 65535;
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgb = 2;
constexpr std::uint8_t kFilterNone = 0;

void appendU32BigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendChunk(std::vector<std::uint8_t>& out, std::string_view type,
                 const std::vector<std::uint8_t>& data) {
    appendU32BigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    appendU32BigEndian(out, crc32(std::span(out).subspan(typeStart)));
}

// Each row: the filter byte, then red, green, blue per pixel.
std::vector<std::uint8_t> scanlines(const RgbSurface& picture) {
    std::vector<std::uint8_t> rows;
    rows.reserve(static_cast<std::size_t>(picture.height()) *
                 (1 + 3 * static_cast<std::size_t>(picture.width())));
    for (int y = 0; y < picture.height(); ++y) {
        rows.push_back(kFilterNone);
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb colour = picture.pixel(x, y);
            rows.insert(rows.end(), {colour.red, colour.green, colour.blue});
        }
    }
    return rows;
}

// A zlib stream (deflate, 32K window, no dictionary) of stored blocks of at most 65535 bytes.
std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out{0x78, 0x01};
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(kStoredBlockLimit, data.size() - at);
        const bool last = at + length == data.size();
        const auto len = static_cast<std::uint16_t>(length);
        const auto nlen = static_cast<std::uint16_t>(~len);
        out.insert(out.end(),
                   {static_cast<std::uint8_t>(last ? 1 : 0), static_cast<std::uint8_t>(len),
                    static_cast<std::uint8_t>(len >> 8), static_cast<std::uint8_t>(nlen),
                    static_cast<std::uint8_t>(nlen >> 8)});
        const auto from = data.begin() + static_cast<std::ptrdiff_t>(at);
        out.insert(out.end(), from, from + static_cast<std::ptrdiff_t>(length));
        at += length;
    } while (at < data.size());
    appendU32BigEndian(out, adler32(data));
    return out;
}

} // namespace

std::vector<std::uint8_t> encodePng(const RgbSurface& picture) {
    std::vector<std::uint8_t> header;
    appendU32BigEndian(header, static_cast<std::uint32_t>(picture.width()));
    appendU32BigEndian(header, static_cast<std::uint32_t>(picture.height()));
    // Bit depth, colour type, compression, filter method, interlace.
    header.insert(header.end(), {kBitDepth, kColourTypeRgb, 0, 0, 0});

    std::vector<std::uint8_t> file(kSignature.begin(), kSignature.end());
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", zlibStored(scanlines(picture)));
    appendChunk(file, "IEND", {});
    return file;
}

Status writePng(const std::string& path, const RgbSurface& picture) {
    if (picture.width() < 1 || picture.height() < 1)
        return Status::failure("Cannot write \"" + path + "\": the picture is empty");
    return replaceFileContents(path, encodePng(picture));
}

} // namespace dm
