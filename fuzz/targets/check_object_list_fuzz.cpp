// Check Object List over arbitrary level bytes (support/fuzzed_level.h), with the report rows of
// its first findings. Checked besides the sanitizers, against plain walks of the level:
// - the progress bar goes through the documented percentages in order;
// - every finding names an object and a code the check knows, a tile on the map or none, and no
//   object gets the same code twice;
// - the tile of a finding is the first tile whose chain meets its object (for code 3, the object
//   whose link names it);
// - code 1 goes exactly to the objects in use that lie on no tile and that no container holding
//   something other than a trigger reaches within kContainerSearchSteps steps;
// - codes 2 and 3 name a free record that the object in the finding's last column leads to by
//   Next or by its link; code 4 goes exactly to the triggers in use without their quantity flag
//   that no static object holds, directly or through what it holds;
// - code 6 goes exactly once to every circle of Next with a member in use, at its lowest such
//   member (unless that is object 1, which the check does not go through), from the member whose
//   Next closes it.

#include "checks/check_tables.h"
#include "checks/object_check.h"
#include "checks/report_rows.h"
#include "support/fuzzed_level.h"
#include "support/names.h"
#include "support/object_reach.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

using dm::ObjectIndex;
using dm::ObjectRecord;
using dm::ObjectSet;

constexpr std::size_t kReportedFindings = 16;

ObjectIndex nextOf(const dm::LevelBlock& level, ObjectIndex index) {
    return static_cast<ObjectIndex>(level.object(index, ObjectRecord::Next));
}
ObjectIndex linkOf(const dm::LevelBlock& level, ObjectIndex index) {
    return static_cast<ObjectIndex>(level.object(index, ObjectRecord::QuantityOrLink));
}

// Objects within kContainerSearchSteps steps by Next of the QuantityOrLink of an object 2 … 1023
// in use that is not a trigger.
ObjectSet nearContainers(const dm::LevelBlock& level, const ObjectSet& free) {
    ObjectSet near;
    for (ObjectIndex holder = 2; holder < dm::kObjectCount; ++holder) {
        ObjectIndex at = linkOf(level, holder);
        if (free[holder] || at == 0 ||
            dm::kTriggers.holds(level.object(holder, ObjectRecord::ItemId)))
            continue;
        near.set(at);
        for (int step = 0; step < dm::kContainerSearchSteps && (at = nextOf(level, at)) != 0;
             ++step)
            near.set(at);
    }
    return near;
}

// Every object that the links of the static objects lead to, and the links of what they lead to.
ObjectSet heldByStatics(const dm::LevelBlock& level) {
    ObjectSet held;
    ObjectSet expanded;
    std::vector<ObjectIndex> holders;
    for (ObjectIndex holder = dm::kMobileCount; holder < dm::kObjectCount; ++holder)
        holders.push_back(holder);
    while (!holders.empty()) {
        const ObjectIndex holder = holders.back();
        holders.pop_back();
        if (expanded[holder] || !level.hasSubChain(holder))
            continue;
        expanded.set(holder);
        ObjectSet met;
        for (ObjectIndex at = linkOf(level, holder); at != 0 && !met[at]; at = nextOf(level, at)) {
            met.set(at);
            held.set(at);
            holders.push_back(at);
        }
    }
    return held;
}

// The circles of Next, each as its members in walking order.
std::vector<std::vector<ObjectIndex>> circles(const dm::LevelBlock& level) {
    std::vector<int> walkOf(dm::kObjectCount, -1);
    std::vector<std::vector<ObjectIndex>> found;
    for (ObjectIndex start = 1; start < dm::kObjectCount; ++start) {
        ObjectIndex at = start;
        while (at != 0 && walkOf[at] < 0) {
            walkOf[at] = start;
            at = nextOf(level, at);
        }
        if (at == 0 || walkOf[at] != start)
            continue; // the walk ended, or ran into an earlier walk
        std::vector<ObjectIndex> members{at};
        for (ObjectIndex member = nextOf(level, at); member != at; member = nextOf(level, member))
            members.push_back(member);
        found.push_back(std::move(members));
    }
    return found;
}

void checkProgress(const std::vector<int>& shown) {
    std::vector<int> expected;
    for (int n = 2; n < dm::kObjectCount; ++n)
        if ((n & 63) == 50)
            expected.push_back((n - 2) * 100 / 1022);
    if (shown != expected)
        std::abort();
}

void checkFindings(const std::vector<dm::ObjectError>& errors, const dm::LevelBlock& level) {
    const ObjectSet free = dm::freeObjects(level);
    const dm::PerObject<int> tiles = dm::fuzz::firstTiles(level);
    std::array<ObjectSet, 7> seen; // by code
    for (const dm::ObjectError& error : errors) {
        if (error.object >= dm::kObjectCount || error.code < 1 || error.code > 6 ||
            error.linkFrom < -1 || error.linkFrom >= dm::kObjectCount)
            std::abort();
        if (seen[static_cast<std::size_t>(error.code)][error.object])
            std::abort(); // the same finding twice
        seen[static_cast<std::size_t>(error.code)].set(error.object);
        const ObjectIndex placed =
            error.code == dm::kLinkToFree ? static_cast<ObjectIndex>(error.linkFrom) : error.object;
        const int tile = error.code == dm::kLinkToFree && error.linkFrom < 0 ? -1 : tiles[placed];
        if (tile < 0 ? error.x != -1 || error.y != -1
                     : error.x != tile % dm::kMapSize || error.y != tile / dm::kMapSize)
            std::abort(); // not the first tile whose chain meets the object
        const auto from = static_cast<ObjectIndex>(error.linkFrom);
        if (error.code == dm::kChainToFree &&
            (!free[error.object] || error.linkFrom < 0 || nextOf(level, from) != error.object))
            std::abort();
        if (error.code == dm::kLinkToFree &&
            (!free[error.object] || error.linkFrom < 0 || free[from] ||
             linkOf(level, from) != error.object || level.object(from, ObjectRecord::QuantityFlag)))
            std::abort();
    }

    const ObjectSet near = nearContainers(level, free);
    const ObjectSet held = heldByStatics(level);
    for (ObjectIndex n = 2; n < dm::kObjectCount; ++n) {
        const bool inUse = !free[n];
        const bool lost = inUse && tiles[n] < 0 && !near[n];
        if (lost != seen[dm::kNoLocation][n])
            std::abort(); // code 1 missing or wrong
        const bool unheldTrigger = inUse &&
                                   dm::kTriggers.holds(level.object(n, ObjectRecord::ItemId)) &&
                                   !level.object(n, ObjectRecord::QuantityFlag) && !held[n];
        if (unheldTrigger != seen[dm::kUnflaggedTrigger][n])
            std::abort(); // code 4 missing or wrong
    }

    // The check goes through objects 2 … 1023: a circle whose lowest member in use is object 1
    // is reported nowhere.
    std::size_t reportedCircles = 0;
    for (const std::vector<ObjectIndex>& members : circles(level)) {
        std::vector<ObjectIndex> inUse;
        std::copy_if(members.begin(), members.end(), std::back_inserter(inUse),
                     [&](ObjectIndex member) { return !free[member]; });
        if (inUse.empty() || *std::min_element(inUse.begin(), inUse.end()) < 2)
            continue;
        ++reportedCircles;
        const ObjectIndex lowest = *std::min_element(inUse.begin(), inUse.end());
        const auto closing = std::find_if(errors.begin(), errors.end(), [&](const auto& error) {
            return error.object == lowest && error.code == dm::kChainCycle;
        });
        if (closing == errors.end() ||
            std::find(members.begin(), members.end(), closing->linkFrom) == members.end() ||
            nextOf(level, static_cast<ObjectIndex>(closing->linkFrom)) != lowest)
            std::abort(); // a circle not reported at its lowest member in use
    }
    if (reportedCircles != seen[dm::kChainCycle].count())
        std::abort(); // a circle reported twice, or a code 6 on no circle
}

// The report's rows of the first findings: a level of random bytes has a thousand findings, whose
// rows differ only in their numbers.
void checkReport(std::vector<dm::ObjectError> errors, const dm::LevelBlock& level) {
    errors.resize(std::min(errors.size(), kReportedFindings));
    static const dm::ErrorTexts texts = [] {
        dm::ErrorTexts filled;
        dm::fillErrorTexts(filled);
        return filled;
    }();
    const std::vector<dm::ReportRow> rows =
        dm::reportRows(errors, level, dm::fuzz::fuzzNames(), texts);
    if (rows.size() != errors.size())
        std::abort();
    for (const dm::ReportRow& row : rows) {
        const std::string line = dm::reportLine(row);
        if (std::count(line.begin(), line.end(), '\t') != 4)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dm::fuzz::InputReader input({data, size});
    const dm::LevelSnapshot fuzzed = dm::fuzz::readFuzzedLevel(input);
    std::vector<int> progress;
    const std::vector<dm::ObjectError> errors =
        dm::checkObjectList(fuzzed.levelBlock, [&](int percent) { progress.push_back(percent); });
    checkProgress(progress);
    checkFindings(errors, fuzzed.levelBlock);
    checkReport(errors, fuzzed.levelBlock);
    return 0;
}
