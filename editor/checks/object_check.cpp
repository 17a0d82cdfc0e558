/*
 * Runs the six object-list checks for checkObjectList over objects 2 to 1023. Check builds the
 * check tables once from the level and keeps two sets of targets already reported. For each object
 * that is not free, examine runs the location, chain and link checks, reports progress, then runs
 * the trigger, places and cycle checks, so one object's findings come out in code order. The two
 * reported sets make a free record that several chains or links run into appear once, for the
 * lowest-numbered object that reaches it.
 */
#include "object_check.h"

#include "check_tables.h"

#include <algorithm>

namespace dm {
namespace {

class Check {
  public:
    explicit Check(const LevelBlock& level) : level_(level), tables_(buildCheckTables(level)) {}

    void examine(ObjectIndex n, const CheckProgress& progress) {
        if (!tables_.free[n]) {
            checkLocation(n);
            checkChain(n);
            checkLink(n);
        }
        // This holds for 50, 114, 178 and so on, and the percent scales n − 2 over 1022: object 50
        // gives 48 * 100 / 1022 = 4, and object 1010 gives 98.
        if ((n & 63) == 50 && progress)
            progress((n - 2) * 100 / 1022);
        if (!tables_.free[n]) {
            checkTrigger(n);
            checkPlaces(n);
            checkCycle(n);
        }
    }

    std::vector<ObjectError> errors;

  private:
    std::uint32_t field(ObjectIndex n, BitField which) const { return level_.object(n, which); }

    // A tile index splits into x = tile % kMapSize and y = tile / kMapSize. A negative tile gives
    // −1 for both.
    void add(ObjectIndex object, int code, int tile, int linkFrom) {
        const bool onTile = tile >= 0;
        errors.push_back(
            {object, code, onTile ? tile % kMapSize : -1, onTile ? tile / kMapSize : -1, linkFrom});
    }
    int tileOf(ObjectIndex n) const { return tileOfObject(tables_.locations, n); }

    void checkLocation(ObjectIndex n) {
        if (tileOf(n) < 0 && !tables_.locatedByContainer[n])
            add(n, kNoLocation, -1, -1);
    }

    void checkChain(ObjectIndex n) {
        const NextGraph::Stop candidate = tables_.freeAfter[n];
        // A free record is reported once, for the first chain met that runs into it.
        if (candidate.from >= 0 && !chainTargetsReported_[candidate.object]) {
            chainTargetsReported_.set(candidate.object);
            add(candidate.object, kChainToFree, tileOf(candidate.object), candidate.from);
        }
    }

    void checkLink(ObjectIndex n) {
        // QuantityOrLink is read as a link only when QuantityFlag is 0. A link of 0 is never
        // treated as a target.
        const auto linked = static_cast<ObjectIndex>(field(n, ObjectRecord::QuantityOrLink));
        if (field(n, ObjectRecord::QuantityFlag) == 0 && linked > 0 && tables_.free[linked] &&
            !linkTargetsReported_[linked]) {
            linkTargetsReported_.set(linked);
            add(linked, kLinkToFree, tileOf(n), n);
        }
    }

    void checkTrigger(ObjectIndex n) {
        if (kTriggers.holds(field(n, ObjectRecord::ItemId)) &&
            field(n, ObjectRecord::QuantityFlag) == 0 && !tables_.reachedFromStatics[n])
            add(n, kUnflaggedTrigger, tileOf(n), -1);
    }

    void checkPlaces(ObjectIndex n) {
        const std::int32_t location = tables_.locations[n];
        // A location at or above kTileRepeat already counts as one place too many, a location from
        // 0 up to kTileRepeat − 1 counts as 0, and a negative one as −1. For example, an object
        // with no location that two containers hold gives −1 + 2 = 1 and is reported.
        int places = location > kTileRepeat - 1 ? 1 : (location >= 0 ? 0 : -1);
        if (places < 1 && !kTrapsAndTriggers.holds(field(n, ObjectRecord::ItemId)))
            places += tables_.holders[n];
        if (places > 0)
            add(n, kSeveralPlaces, tileOf(n), -1);
    }

    void checkCycle(ObjectIndex n) {
        // The object that closes the cycle goes into the finding's linkFrom.
        if (tables_.cycleClosedBy[n] >= 0)
            add(n, kChainCycle, tileOf(n), tables_.cycleClosedBy[n]);
    }

    const LevelBlock& level_;
    const CheckTables tables_;
    ObjectSet chainTargetsReported_;
    ObjectSet linkTargetsReported_;
};

} // namespace

std::vector<ObjectError> checkObjectList(const LevelBlock& level, const CheckProgress& progress) {
    Check check(level);
    // Objects 0 and 1 are never examined.
    for (ObjectIndex n = 2; n < kObjectCount; ++n)
        check.examine(n, progress);
    // The errors are moved out, because the Check is about to go away.
    return std::move(check.errors);
}

} // namespace dm
