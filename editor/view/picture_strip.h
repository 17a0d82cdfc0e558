#pragma once
// The picture strip of the Textures and Doors modes beside the map: the range of its scroll bar,
// the slot numbers beside its pictures, and picking a slot with a click.

#include "map_view.h"

#include <array>
#include <optional>
#include <string>

namespace dm {

// The last position of the strip's scroll bar: 60 in the Textures mode (four of the 64 texture
// slots shown), 4 in the Doors mode (two of the six door slots).
int stripLastPosition(EditingMode mode);

// New texts of the slot number labels Label10 … Label13; nothing where a label keeps its text.
// Textures: the four slot numbers from `position`; Doors: Label11 and Label13 beside the two
// door pictures; no change in the other modes.
using SlotLabels = std::array<std::optional<std::string>, 4>;
SlotLabels stripSlotLabels(EditingMode mode, int position);

// A click `offsetY` pixels below the strip's top picks the slot shown there; the other kind of
// slot is no longer picked.
void pickStripSlot(MapView& view, int offsetY);

} // namespace dm
