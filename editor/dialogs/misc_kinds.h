#pragma once
// The ten kinds of the Misc. Objects dialog: skulls, bones, keys, locks, spells, books, scrolls,
// gravestones, writings and special texture-map objects. An entry gives the ids the kind
// recognises, what choosing it for another object sets, and its two rows of controls.

#include "kind_table.h"

namespace dm {

inline constexpr int kMiscKindCount = 10;

// Two rows; the kind list has fixed lines and keeps its line for an object of no kind.
const KindTable& miscKinds();

} // namespace dm
