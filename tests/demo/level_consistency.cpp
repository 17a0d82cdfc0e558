/*
 * Builds an independent account of how a level block's object chains reach each object, and checks
 * it against the object list rules. findPlaces walks every tile's chain and the linked chain of
 * every in-use holder, counting per object how often it is reached and whether a static holder
 * reaches it. chainFaults applies the ChainFault rules to those counts, while bookkeepingProblems
 * checks the free lists and the active mobile list for range, kind and repeats. Free-list
 * membership is read again from the block on each query, so every result reflects the block as it
 * stands.
 */
#include "level_consistency.h"

#include "common/little_endian.h"
#include "level/object_lists.h"

#include <algorithm>
#include <array>
#include <set>

namespace dm::test {

namespace {

bool inRange(std::uint32_t id, std::uint32_t low, std::uint32_t high) {
    // Both ends are inclusive.
    return id >= low && id <= high;
}

std::uint32_t itemOf(const LevelBlock& level, ObjectIndex index) {
    return level.object(index, ObjectRecord::ItemId);
}

ObjectIndex linkOf(const LevelBlock& level, ObjectIndex index) {
    // The link shares its field with the quantity, so it means a link only where hasSubChain
    // holds.
    return static_cast<ObjectIndex>(level.object(index, ObjectRecord::QuantityOrLink));
}

std::vector<ObjectIndex> freeEntries(const LevelBlock& level, ObjectKind kind) {
    const std::size_t listOffset =
        kind == ObjectKind::Mobile ? kMobileFreeListOffset : kStaticFreeListOffset;
    std::vector<ObjectIndex> entries;
    // Runs from 0 through freeListTop inclusive, so a top of 3 reads four words.
    for (int entry = 0; entry <= freeListTop(level, kind); ++entry)
        entries.push_back(static_cast<ObjectIndex>(
            readU16(level.bytes(), listOffset + 2 * static_cast<std::size_t>(entry)) & 0x3FF));
    return entries;
}

struct Places {
    std::array<int, kObjectCount> inTileChains{};
    std::array<int, kObjectCount> inLinkedChains{}; // by any object
    // Holders with item ids 336–361 or 384–444 add to inLinkedChains but not here.
    std::array<int, kObjectCount>
        inCountedChains{}; // by objects other than furniture, traps and triggers
    // Set when any non-mobile holder's linked chain contains the object.
    std::array<bool, kObjectCount> linkedByStatic{};
};

Places findPlaces(const LevelBlock& level) {
    Places places;
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x)
            for (const ObjectIndex index : chainFrom(
                     level, static_cast<ObjectIndex>(level.tile(x, y, TileWord::FirstObject))))
                ++places.inTileChains[index];
    // Object 0 is never a holder; free holders and those without a sub-chain are skipped, so a
    // free record's stale link adds no counts.
    for (ObjectIndex holder = 1; holder < kObjectCount; ++holder) {
        if (isOnFreeList(level, holder) || !level.hasSubChain(holder))
            continue;
        const std::uint32_t id = itemOf(level, holder);
        const bool counted = !inRange(id, 336, 361) && !inRange(id, 384, 444);
        for (const ObjectIndex index : chainFrom(level, linkOf(level, holder))) {
            ++places.inLinkedChains[index];
            // For example, a holder with id 400 linking object 5 raises inLinkedChains[5] to 1 and
            // leaves inCountedChains[5] at 0.
            places.inCountedChains[index] += counted ? 1 : 0;
            places.linkedByStatic[index] = places.linkedByStatic[index] || !isMobile(holder);
        }
    }
    return places;
}

} // namespace

std::vector<ObjectIndex> chainFrom(const LevelBlock& level, ObjectIndex first) {
    std::vector<ObjectIndex> chain;
    // Stops at index 0 or after kObjectCount entries, so a chain that loops back on itself ends
    // there instead of running forever.
    for (ObjectIndex index = first; index != 0 && chain.size() < kObjectCount;
         index = static_cast<ObjectIndex>(level.object(index, ObjectRecord::Next)))
        chain.push_back(index);
    return chain;
}

bool isOnFreeList(const LevelBlock& level, ObjectIndex index) {
    // The list is rebuilt from the block on every call.
    const std::vector<ObjectIndex> entries = freeEntries(level, kindOf(index));
    return std::find(entries.begin(), entries.end(), index) != entries.end();
}

std::vector<Finding> chainFaults(const LevelBlock& level) {
    const Places places = findPlaces(level);
    std::vector<Finding> findings;
    // Duplicate (object, fault) pairs are reported once; one object can still carry several
    // different faults.
    const auto report = [&](ObjectIndex object, ChainFault fault) {
        const Finding finding{object, fault};
        if (std::find(findings.begin(), findings.end(), finding) == findings.end())
            findings.push_back(finding);
    };
    for (ObjectIndex n = 2; n < kObjectCount; ++n) {
        if (isOnFreeList(level, n))
            continue;
        const std::uint32_t id = itemOf(level, n);
        if (places.inTileChains[n] == 0 && places.inLinkedChains[n] == 0)
            report(n, ChainFault::Nowhere);
        const auto next = static_cast<ObjectIndex>(level.object(n, ObjectRecord::Next));
        // The fault is reported on the free record that Next names, not on n.
        if (next != 0 && isOnFreeList(level, next))
            report(next, ChainFault::ChainIntoFree);
        if (level.hasSubChain(n) && isOnFreeList(level, linkOf(level, n)))
            report(linkOf(level, n), ChainFault::LinkToFree);
        // For example, an object with id 420, quantity flag 0 and no static holder reaching it is
        // an UnflaggedTrigger.
        if (inRange(id, 416, 444) && level.object(n, ObjectRecord::QuantityFlag) == 0 &&
            !places.linkedByStatic[n])
            report(n, ChainFault::UnflaggedTrigger);
        // An object in one tile chain that a counted holder also links sums to 2 and is reported;
        // ids 384–444 are exempt.
        if (!inRange(id, 384, 444) && places.inTileChains[n] + places.inCountedChains[n] > 1)
            report(n, ChainFault::SeveralPlaces);
    }
    return findings;
}

std::vector<std::string> bookkeepingProblems(const LevelBlock& level) {
    std::vector<std::string> problems;
    for (const ObjectKind kind : {ObjectKind::Mobile, ObjectKind::Static}) {
        std::set<ObjectIndex> seen;
        for (const ObjectIndex index : freeEntries(level, kind)) {
            // A failed set insertion marks a repeated entry; indices below 2 or of the other kind
            // are bad too.
            if (index < 2 || kindOf(index) != kind || !seen.insert(index).second)
                problems.push_back("bad free list entry " + std::to_string(index));
        }
    }
    std::set<ObjectIndex> active;
    for (std::size_t position = 0; position < activeMobileCount(level); ++position) {
        const ObjectIndex index = activeMobile(level, position);
        // Each active entry must be a mobile of index 2 or more, not free, and listed once.
        if (!isMobile(index) || index < 2 || isOnFreeList(level, index) ||
            !active.insert(index).second)
            problems.push_back("bad active mobile " + std::to_string(index));
    }
    // The reverse check: every in-use mobile from index 2 upward must appear in the active list.
    for (ObjectIndex index = 2; index < kMobileCount; ++index)
        if (!isOnFreeList(level, index) && active.count(index) == 0)
            problems.push_back("mobile in use but not active: " + std::to_string(index));
    return problems;
}

} // namespace dm::test
