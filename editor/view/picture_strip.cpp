/*
 * Derives the strip's scroll range and slot numbers from the mode and position, and turns a click
 * offset into a picked slot.
 */
#include "picture_strip.h"

#include "level/texture_map_block.h"
#include "strip_renderer.h"

namespace dm {

// Every mode but Doors gets the texture range; changeMode asks for it only in Textures and Doors.
int stripLastPosition(EditingMode mode) {
    return mode == EditingMode::Doors ? kDoorSlotCount - kDoorsShown
                                      : kTextureSlotCount - kTexturesShown;
}

SlotLabels stripSlotLabels(EditingMode mode, int position) {
    SlotLabels labels;
    if (mode == EditingMode::Textures) {
        for (int i = 0; i < kTexturesShown; ++i)
            labels[static_cast<std::size_t>(i)] = std::to_string(position + i);
    } else if (mode == EditingMode::Doors) {
        // For position 2, Label11 reads "2" and Label13 reads "3". Label10 and Label12 stay unset,
        // so they keep their text.
        labels[1] = std::to_string(position);
        labels[3] = std::to_string(position + 1);
    }
    return labels;
}

void pickStripSlot(MapView& view, int offsetY) {
    if (view.EditMode == EditingMode::Textures) {
        // The division gives the picture row under the click. For example, an offset just past two
        // picture heights at StripScroll 10 picks slot 12.
        view.SelectedTextureSlot = offsetY / kTexturePlaceHeight + view.StripScroll;
        view.SelectedDoorSlot = -1;
    } else {
        view.SelectedDoorSlot = offsetY / kDoorPlaceHeight + view.StripScroll;
        view.SelectedTextureSlot = -1;
    }
}

} // namespace dm
