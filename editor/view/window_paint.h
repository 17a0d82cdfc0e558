#pragma once
// What the main window does when it is painted, as plain steps: it copies the map image to the
// map origin as it is (painting never re-renders the map) and, in the Textures and Doors modes,
// redraws the strip and copies it beside the map.

#include "map_view.h"
#include "strip_renderer.h"
#include "uicore/rgb_surface.h"

namespace dm {

// Window client position of the strip image.
inline constexpr Point kStripPosition{80, 140};

// Whether the mode shows the picture strip.
constexpr bool modeShowsStrip(EditingMode mode) {
    return mode == EditingMode::Textures || mode == EditingMode::Doors;
}

// Redraws the strip of the view's mode; returns whether the window must copy it to
// kStripPosition. In the Terrain and Objects modes the strip is left alone.
bool renderStripOfMode(const StripPictures& pictures, const MapView& view, RgbSurface& strip);

} // namespace dm
