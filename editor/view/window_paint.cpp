/*
 * Draws the Textures or Doors strip and tells the caller whether to show it.
 */
#include "window_paint.h"

namespace dm {

bool renderStripOfMode(const StripPictures& pictures, const MapView& view, RgbSurface& strip) {
    if (view.EditMode == EditingMode::Textures)
        renderTextureStrip(pictures, view, strip);
    else if (view.EditMode == EditingMode::Doors)
        renderDoorStrip(pictures, view, strip);
    return modeShowsStrip(view.EditMode);
}

} // namespace dm
