#pragma once
// A test's own account of a level's object chains: where each object lies, and which of the
// object list faults the level holds. Objects 0 and 1 are never examined; free objects are only
// looked at as the targets of chains and links.

#include "level/level_block.h"

#include <string>
#include <vector>

namespace dm::test {

enum class ChainFault {
    Nowhere,          // in use, but in no tile chain and no object's linked chain
    ChainIntoFree,    // a chain's Next names this free record
    LinkToFree,       // an object's link names this free record
    UnflaggedTrigger, // a trigger without its quantity flag that no static object reaches
    SeveralPlaces,    // in more than one place (traps and triggers excepted)
};

struct Finding {
    ObjectIndex object;
    ChainFault fault;
    bool operator==(const Finding&) const = default;
};

std::vector<Finding> chainFaults(const LevelBlock& level);

// Problems of the free lists and the active mobiles, as readable lines.
std::vector<std::string> bookkeepingProblems(const LevelBlock& level);

// The objects of the chain that starts at `first`, in order (at most 1024 steps).
std::vector<ObjectIndex> chainFrom(const LevelBlock& level, ObjectIndex first);

// Whether `index` is on the free list of its kind.
bool isOnFreeList(const LevelBlock& level, ObjectIndex index);

} // namespace dm::test
