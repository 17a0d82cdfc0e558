#pragma once
// Turns a painted material into a lit picture: light falls from the upper left, slopes of the
// height field catch or lose it, hollows darken, glossy parts get a highlight, glow is added last.

#include "pictures/raster.h"

namespace dm::demo {

RgbField shade(const Material& material);

} // namespace dm::demo
