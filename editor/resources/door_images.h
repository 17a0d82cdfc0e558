#pragma once
// The game's door pictures, read from doors.gr: 32 x 64 palette indexes each.

#include "common/prompts.h"
#include "common/zeroed_bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace dm {

struct DoorImages {
    static constexpr int Width = 32;
    static constexpr int Height = 64;
    static constexpr std::size_t ImageBytes = Width * Height;
    static constexpr std::size_t Capacity = 32;
    // The loader reads this much of the file's start: the format byte, the count and 32 offsets.
    static constexpr std::size_t HeaderBytes = 3 + 4 * Capacity;
    // Each bitmap starts with its type, width and height.
    static constexpr std::size_t BitmapHeaderBytes = 3;

    // Door bitmap i occupies bytes ImageBytes * i onwards, row after row.
    ZeroedBytes<Capacity * ImageBytes> Pixels;
    int DoorCount = 0;
    // The file header and the bitmap header as last read. A read that fails leaves them as they
    // were and the checks run on them again, so a load that fails after a good one changes nothing.
    std::array<std::uint8_t, HeaderBytes> Header{};
    std::array<std::uint8_t, BitmapHeaderBytes> BitmapHeader{};

    // Palette index of pixel (x, y) of a door bitmap; 0 outside the table or outside the bitmap.
    std::uint8_t pixel(int door, int x, int y) const {
        if (door < 0 || door >= static_cast<int>(Capacity) || x < 0 || x >= Width || y < 0 ||
            y >= Height)
            return 0;
        return Pixels[ImageBytes * static_cast<std::size_t>(door) +
                      static_cast<std::size_t>(Width * y + x)];
    }
};

// Reads the header and, if its format byte is 1, the bitmaps it lists (at most Capacity, with a
// message when the file lists more), each after checking its type (4) and size (32 x 64). The
// first faulty bitmap is reported and ends the load; it and the ones after it keep their pixels,
// while DoorCount is already the listed count. A bitmap lying partly or wholly beyond the end of
// the file is read as far as the file goes.
void loadDoorBitmaps(const std::string& path, DoorImages& doors, Prompts& prompts);

} // namespace dm
