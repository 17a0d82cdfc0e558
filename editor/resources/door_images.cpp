/*
 * Reads the door bitmap file into DoorImages. The header holds a format byte, a 16-bit count at
 * byte 1 and 32-bit offsets from byte 3. Each bitmap is a 3-byte header followed by its pixels,
 * copied into its own slice of Pixels. Any fault is reported through prompts and ends the load.
 */
#include "door_images.h"

#include "common/file_reader.h"
#include "common/little_endian.h"
#include "table_limit.h"

#include <algorithm>
#include <optional>
#include <span>

namespace dm {
namespace {

constexpr std::uint8_t FileFormat = 1;
constexpr std::uint8_t BitmapType = 4;
constexpr std::size_t DoorCountAt = 1;
constexpr std::size_t FirstDoorOffsetAt = 3;

// The complaint about the bitmap header just read, if it has one.
std::optional<std::string> bitmapFault(const std::array<std::uint8_t, 3>& header,
                                       std::size_t index) {
    const std::uint8_t type = header[0];
    const std::uint8_t width = header[1];
    const std::uint8_t height = header[2];
    // The index counts from 0, so the first bitmap is reported as nr 0.
    const std::string number = "  Bitmap nr:" + std::to_string(index);
    if (type != BitmapType)
        return "Wrong Bitmap Type: (" + std::to_string(type) + ")" + number;
    if (width != DoorImages::Width || height != DoorImages::Height)
        return "Wrong Bitmap Size: Y:" + std::to_string(height) + ", X:" + std::to_string(width) +
               number;
    return std::nullopt;
}

} // namespace

void loadDoorBitmaps(const std::string& path, DoorImages& doors, Prompts& prompts) {
    FileReader file(path);
    file.readAt(0, doors.Header);
    if (doors.Header[0] != FileFormat) {
        prompts.showMessage("Wrong File Format: " + path);
        return;
    }
    // The count bounds the loop below. If it is at most Capacity, the last offset (i = 31) uses
    // bytes 127 to 130 of the 131-byte header.
    const std::size_t count = loadedCount(readU16(doors.Header, DoorCountAt), DoorImages::Capacity,
                                          "door bitmaps", path, prompts);
    doors.DoorCount = static_cast<int>(count);

    const std::span<std::uint8_t> pixels(doors.Pixels);
    for (std::size_t i = 0; i < count; ++i) {
        // Offsets are 4 bytes apart after byte 3: bitmap 2's offset is at byte 11.
        const std::uint64_t offset = readU32(doors.Header, FirstDoorOffsetAt + 4 * i);
        file.readAt(offset, doors.BitmapHeader);
        if (const auto fault = bitmapFault(doors.BitmapHeader, i)) {
            prompts.showMessage(*fault);
            return;
        }
        // The pixels begin 3 bytes past the offset, after the bitmap header, and fill 2048 bytes
        // at ImageBytes * i, so bitmap 2 starts at byte 4096 of Pixels.
        file.readAt(offset + DoorImages::BitmapHeaderBytes,
                    pixels.subspan(DoorImages::ImageBytes * i, DoorImages::ImageBytes));
    }
}

} // namespace dm
