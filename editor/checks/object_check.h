#pragma once
// Check Object List: looks through the object records of a level for objects that lie nowhere,
// chains that run into free records, links to free records, triggers without their quantity flag
// that nothing holds, objects in more than one place, and chains that run in a circle. It changes
// nothing in the level.

#include "level/level_block.h"

#include <functional>
#include <vector>

namespace dm {

inline constexpr const char* kNoErrorsFoundMessage = "No Errors Found!";

enum ObjectErrorCode : int {
    kNoLocation = 1,
    kChainToFree = 2,
    kLinkToFree = 3,
    kUnflaggedTrigger = 4,
    kSeveralPlaces = 5,
    kChainCycle = 6,
};

struct ObjectError {
    ObjectIndex object;
    int code;
    int x; // −1 with y when there is no tile
    int y;
    int linkFrom; // −1 when none
    bool operator==(const ObjectError&) const = default;
};

// Told the bar position in percent while objects 50, 114, 178 … are checked.
using CheckProgress = std::function<void(int percent)>;

// The findings in the order found: objects 2 … 1023, free ones skipped, each through the checks
// for codes 1 to 6 in turn. Every finding is kept (there are at most six per object).
std::vector<ObjectError> checkObjectList(const LevelBlock& level,
                                         const CheckProgress& progress = {});

} // namespace dm
