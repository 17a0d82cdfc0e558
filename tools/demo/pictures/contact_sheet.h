#pragma once
// A developer's view of generated pictures: many palette pictures side by side in one PPM file,
// enlarged, so they can be looked at with any image viewer.

#include "common/status.h"
#include "pictures/palette.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dm::demo {

struct SheetLayout {
    int pictureWidth = 64;
    int pictureHeight = 64;
    int columns = 10;
    int scale = 2;
};

Status writeContactSheet(const std::string& path,
                         const std::vector<std::vector<std::uint8_t>>& pictures,
                         const SheetLayout& layout, const PaletteMatcher& palette);

} // namespace dm::demo
