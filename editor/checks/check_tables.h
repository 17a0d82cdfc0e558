#pragma once
// What the object list check asks about each object, answered for all objects at once before the
// check goes through them: each answer is what the check's own walk from that object would find.

#include "chain_tables.h"
#include "free_objects.h"

namespace dm {

// Item ids the check treats apart.
struct ItemRange {
    std::uint32_t first;
    std::uint32_t last;
    bool holds(std::uint32_t itemId) const { return itemId >= first && itemId <= last; }
};
inline constexpr ItemRange kTriggers{416, 444};
inline constexpr ItemRange kTrapsAndTriggers{384, 444};
inline constexpr ItemRange kFurniture{336, 361};

// How far a container's chain is followed when looking for an object that lies on no tile.
inline constexpr int kContainerSearchSteps = 101;

struct CheckTables {
    ObjectSet free;
    TileLocations locations;
    // Found by a container: some object 2 … 1023 in use, not a trigger, whose QuantityOrLink (link
    // or not) is the object or leads to it within kContainerSearchSteps steps by Next.
    ObjectSet locatedByContainer;
    // The first free object on the chain after each object, and the object whose Next it is.
    PerObject<NextGraph::Stop> freeAfter;
    // Reached by links from a static object (256 … 1023, in use or not), directly or through the
    // objects it contains.
    ObjectSet reachedFromStatics;
    // How many objects in use, other than furniture, traps and triggers, hold it in their row.
    PerObject<int> holders{};
    // Where a cycle of Next is reported: at its lowest member in use, with the member whose Next
    // closes the cycle; −1 for every other object.
    PerObject<int> cycleClosedBy{};
};

CheckTables buildCheckTables(const LevelBlock& level);

} // namespace dm
