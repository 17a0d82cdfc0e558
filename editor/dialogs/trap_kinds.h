#pragma once
// The 64 trap and trigger kinds of the Triggers/Traps dialog: ids 384 … 415 are traps, 416 … 447
// triggers, each kind one id. A kind keeps its own values in the record's Quality, Owner, Height,
// Heading and position fields; its entry says which, and how each is shown.

#include "kind_table.h"

namespace dm {

inline constexpr int kTrapKindCount = 64;
inline constexpr std::uint32_t kFirstTrapId = 384;

// Six rows; the kind list shows the object names of the kinds' ids and no line for an object of
// no kind.
const KindTable& trapKinds();

} // namespace dm
