#pragma once
// The free lists (stacks of free object indices, one per kind, with a 10-bit top counter where
// 0x3FF stands for −1, the empty stack) and the list of active mobiles.

#include "level_block.h"

#include <string>

namespace dm {

enum class ObjectKind { Mobile, Static };

constexpr ObjectKind kindOf(ObjectIndex index) {
    return isMobile(index) ? ObjectKind::Mobile : ObjectKind::Static;
}

// "mobile" or "static", for messages.
std::string kindName(ObjectKind kind);

inline constexpr std::uint32_t kEmptyFreeTop = 0x3FF;

// The top counter's ten bits, −1 for the empty stack.
int freeListTop(const LevelBlock& level, ObjectKind kind);

// Number of free records of the kind: top + 1, 0 for the empty stack.
int freeObjectCount(const LevelBlock& level, ObjectKind kind);

// The index the next pop takes, without taking it. 0 when the list holds none (empty) or is
// damaged: its top names no entry of the list (beyond its last entry: 253 for mobiles, 767 for
// statics), or its top entry names no object of the kind (0, or an index of the other kind).
ObjectIndex topFreeObject(const LevelBlock& level, ObjectKind kind);

// Takes topFreeObject and lowers the top by one; when that is 0 nothing changes, so a damaged
// list is never worked past.
ObjectIndex popFreeObject(LevelBlock& level, ObjectKind kind);

// Whether the kind's free list can take one more index.
bool freeListHasRoom(const LevelBlock& level, ObjectKind kind);

// Puts `index` on the free list of its kind. Refused (false, nothing changes) when the list has
// no room left, since the entry would land in the data behind the list.
bool pushFreeObject(LevelBlock& level, ObjectIndex index);

// ActiveMobileCount, limited to the 256 entries the list can hold.
std::size_t activeMobileCount(const LevelBlock& level);
ObjectIndex activeMobile(const LevelBlock& level, std::size_t position);

// Appends a mobile to ActiveMobiles; refused (false) when the list is full.
bool appendActiveMobile(LevelBlock& level, ObjectIndex index);

// Removes the first entry equal to `index`, moving the entries behind it one place forward;
// false when the index is not in the list.
bool removeActiveMobile(LevelBlock& level, ObjectIndex index);

} // namespace dm
