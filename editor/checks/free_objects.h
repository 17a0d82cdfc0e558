#pragma once
// Which object records are free: those named by a valid entry of the free list of their kind.

#include "next_graph.h"

namespace dm {

// Every free record at once. A record below 256 is free when one of the mobile free list's
// entries 0 … MobileFreeTop names it, a record from 256 on when one of the static list's entries
// 0 … StaticFreeTop does; entries are read as 10-bit indices. A top beyond its list (254 or more
// for mobiles, 768 or more for statics) and the empty top (0x3FF) make nothing of the kind free.
ObjectSet freeObjects(const LevelBlock& level);

bool isObjectFree(const LevelBlock& level, ObjectIndex index);

} // namespace dm
