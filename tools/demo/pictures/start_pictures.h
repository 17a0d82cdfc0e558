#pragma once
// The two pictures the editor loads as drawing surfaces and shows until it first draws over
// them: a parchment map with the program's title, and a strip of four parchment frames.

#include "pictures/raster.h"

namespace dm::demo {

constexpr int kMapPictureSize = 384;
constexpr int kStripWidth = 64;
constexpr int kStripHeight = 256;

RgbField paintMapPicture();
RgbField paintStripPicture();

} // namespace dm::demo
