/*
 * Rebuilds the object list check the slow way for one level: which records are free, where each
 * record lies on the map and what each sub-chain holds are all found by walking Next and link
 * fields. plainCheckObjectList builds one Plain, whose members fill those tables when it is
 * constructed. It then runs checkA to checkE and the cycle check on each record from 2 up, and
 * each finding goes into one shared error list with a code from 1 to 6. The table builders are
 * also callable on their own, so their results can be compared one table at a time.
 */
#include "plain_check.h"

#include "common/little_endian.h"

#include <algorithm>

namespace dm::test {
namespace {

ObjectIndex nextOf(const LevelBlock& level, ObjectIndex index) {
    return static_cast<ObjectIndex>(level.object(index, ObjectRecord::Next));
}
ObjectIndex linkOf(const LevelBlock& level, ObjectIndex index) {
    return static_cast<ObjectIndex>(level.object(index, ObjectRecord::QuantityOrLink));
}
std::uint32_t itemOf(const LevelBlock& level, ObjectIndex index) {
    return level.object(index, ObjectRecord::ItemId);
}
// Inclusive at both ends, so between(444, 416, 444) is true.
bool between(std::uint32_t value, std::uint32_t low, std::uint32_t high) {
    return value >= low && value <= high;
}

// The chain from `first`: it, then Next after Next, up to 0 or an object met before.
std::vector<ObjectIndex> walk(const LevelBlock& level, ObjectIndex first) {
    std::vector<ObjectIndex> chain;
    // One flag per record, so a Next that loops back stops the walk at the first repeat. For
    // example, 5 → 9 → 5 yields {5, 9}.
    std::vector<bool> met(kObjectCount);
    for (ObjectIndex at = first; at != 0 && !met[at]; at = nextOf(level, at)) {
        met[at] = true;
        chain.push_back(at);
    }
    return chain;
}

// Holds the level, the tables the checks read and the errors found so far. Members are built in
// declaration order, so level must stay first because every later initializer reads it.
struct Plain {
    explicit Plain(const LevelBlock& checked) : level(checked) {}

    const LevelBlock& level;
    // Per record: -1 when it is on no tile, otherwise the first tile index (y * 64 + x) plus 4096
    // for each further tile whose chain holds it.
    std::array<std::int32_t, kObjectCount> locations = plainTileLocations(level);
    // Per record: the walk of its sub-chain when hasSubChain is set, otherwise empty.
    std::vector<std::vector<ObjectIndex>> rows = plainSubChains(level);
    std::vector<ObjectError> errors;
    // Each record's free state is computed once here, so isFree is a lookup rather than a scan of
    // a free list.
    std::vector<bool> freeRecords = [this] {
        std::vector<bool> free(kObjectCount);
        for (ObjectIndex index = 0; index < kObjectCount; ++index)
            free[index] = plainIsObjectFree(level, index);
        return free;
    }();

    bool isFree(ObjectIndex index) const { return freeRecords[index]; }
    int tileOf(ObjectIndex index) const {
        // The low 12 bits keep the first tile even after 4096 was added for later tiles: a record
        // on tiles 130 and 200 stores 4226, and 4226 & 0xFFF gives 130.
        return locations[index] < 0 ? -1 : locations[index] & 0xFFF;
    }
    // Lets a check report a record at most once per code, even when several holders lead to it.
    bool has(ObjectIndex object, int code) const {
        return std::any_of(errors.begin(), errors.end(), [&](const ObjectError& error) {
            return error.object == object && error.code == code;
        });
    }
    // Splits a tile index into x = tile & 63 and y = tile / 64, so tile 130 becomes (2, 2); a tile
    // of -1 gives -1 for both.
    void add(ObjectIndex object, int code, int tile, int linkFrom) {
        errors.push_back(
            {object, code, tile < 0 ? -1 : tile & 63, tile < 0 ? -1 : tile / 64, linkFrom});
    }

    // Code 1 applies only to a record on no tile. Some in-use record from 2 up whose item is
    // outside 416 to 444 must reach it, either as its link or within 101 Next steps after that
    // link; otherwise it is reported with no place.
    void checkA(ObjectIndex n) {
        if (tileOf(n) != -1)
            return;
        for (ObjectIndex i = 2; i < kObjectCount; ++i) {
            if (isFree(i) || between(itemOf(level, i), 416, 444))
                continue;
            const ObjectIndex d = linkOf(level, i);
            if (d == n)
                return;
            ObjectIndex at = d;
            // The d != 0 test skips holders with no link; the walk also stops once it reaches 0.
            for (int step = 0; d != 0 && step < 101; ++step) {
                at = nextOf(level, at);
                if (at == 0)
                    break;
                if (at == n)
                    return;
            }
        }
        add(n, 1, -1, -1);
    }

    // Code 2: follows Next from n for at most 1024 steps. It reports the first free record
    // reached, at that record's tile, with the record before it as linkFrom.
    void checkB(ObjectIndex n) {
        ObjectIndex c = n;
        for (int step = 0; step < 1024; ++step) {
            const ObjectIndex e = nextOf(level, c);
            // The walk stops at the first free record whether or not that record was already
            // reported.
            if (isFree(e)) {
                if (!has(e, 2))
                    add(e, 2, tileOf(e), c);
                return;
            }
            if (e == 0)
                return;
            c = e;
        }
    }

    // Code 3: with QuantityFlag clear, a QuantityOrLink that names a free record is reported once,
    // at the holder's tile, with the holder as linkFrom.
    void checkC(ObjectIndex n) {
        const ObjectIndex d = linkOf(level, n);
        if (level.object(n, ObjectRecord::QuantityFlag) == 0 && d > 0 && isFree(d) && !has(d, 3))
            add(d, 3, tileOf(n), n);
    }

    // Code 4: an item from 416 to 444 with QuantityFlag clear is reported unless the sub-chains
    // reachable from some record numbered 256 or above contain it.
    void checkD(ObjectIndex n) {
        if (!between(itemOf(level, n), 416, 444) || level.object(n, ObjectRecord::QuantityFlag))
            return;
        for (ObjectIndex i = 256; i < kObjectCount; ++i)
            if (plainLinkReaches(level, n, i, true))
                return;
        if (!has(n, 4))
            add(n, 4, tileOf(n), -1);
    }

    // Code 5: the counter starts at 1 for a record on several tiles, 0 for one on a single tile
    // and -1 for one on none. It then gains one for each sub-chain that holds the record and whose
    // owner is in use with an item outside 384 to 444 and 336 to 361. A record on no tile in one
    // sub-chain ends at 0 and is not reported; a record on one tile in one sub-chain ends at 1 and
    // is reported.
    void checkE(ObjectIndex n) {
        const std::int32_t location = locations[n];
        int counter = location > 4095 ? 1 : (location >= 0 ? 0 : -1);
        // A record already on several tiles is reported without the scan, and items from 384 to
        // 444 are judged by their tile count alone.
        if (counter < 1 && !between(itemOf(level, n), 384, 444)) {
            for (ObjectIndex i = 0; i < kObjectCount; ++i) {
                const std::uint32_t id = itemOf(level, i);
                if (isFree(i) || between(id, 384, 444) || between(id, 336, 361))
                    continue;
                if (std::find(rows[i].begin(), rows[i].end(), n) != rows[i].end())
                    ++counter;
            }
        }
        if (counter > 0)
            add(n, 5, tileOf(n), -1);
    }

    // A chain from n that comes back to n: reported at the cycle's lowest member in use.
    void checkCycle(ObjectIndex n) {
        // The walk stops at the first repeat, so when the last member's Next is n the chain is
        // exactly the cycle. A walk that runs into a loop elsewhere fails this test.
        std::vector<ObjectIndex> chain = walk(level, n);
        if (chain.empty() || nextOf(level, chain.back()) != n)
            return;
        for (const ObjectIndex member : chain)
            if (member < n && !isFree(member))
                return;
        // linkFrom is the member whose Next closes the cycle back to n.
        add(n, 6, tileOf(n), chain.back());
    }
};

} // namespace

// Records below 256 are looked up in the mobile free list and the rest in the static one. Entries
// 0 to top inclusive are searched, comparing only each entry's low 10 bits, so 0x0C05 matches
// record 5.
bool plainIsObjectFree(const LevelBlock& level, ObjectIndex index) {
    const bool mobile = index < 256;
    const int top = static_cast<int>(
        level.counter(mobile ? LevelCounters::MobileFreeTop : LevelCounters::StaticFreeTop));
    // A top past the list's last entry (253 or 767) makes every record of that kind count as in
    // use.
    if (top > (mobile ? 253 : 767))
        return false;
    const std::size_t list = mobile ? kMobileFreeListOffset : kStaticFreeListOffset;
    for (int entry = 0; entry <= top; ++entry)
        if ((readU16(level.bytes(), list + 2 * static_cast<std::size_t>(entry)) & 0x3FF) == index)
            return true;
    return false;
}

// Walks the chain of each of the 4096 tiles, tile t being (t % 64, t / 64), and marks every record
// met. The first mark stores t and each later one adds 4096.
std::array<std::int32_t, kObjectCount> plainTileLocations(const LevelBlock& level) {
    std::array<std::int32_t, kObjectCount> locations;
    locations.fill(-1);
    const auto mark = [&](ObjectIndex k, int t) {
        locations[k] = locations[k] < 0 ? t : locations[k] + 4096;
    };
    for (int t = 0; t < 4096; ++t) {
        const auto first =
            static_cast<ObjectIndex>(level.tile(t % 64, t / 64, TileWord::FirstObject));
        const std::vector<ObjectIndex> chain = walk(level, first);
        for (const ObjectIndex k : chain)
            mark(k, t);
        // Record 0 is marked for each tile whose chain is empty or ends at 0, but not for one
        // whose chain ends in a loop.
        if (chain.empty() || nextOf(level, chain.back()) == 0)
            mark(0, t);
    }
    return locations;
}

// Only records with hasSubChain get a row, which is the walk from their link.
std::vector<std::vector<ObjectIndex>> plainSubChains(const LevelBlock& level) {
    std::vector<std::vector<ObjectIndex>> rows(kObjectCount);
    for (ObjectIndex i = 0; i < kObjectCount; ++i)
        if (level.hasSubChain(i))
            rows[i] = walk(level, linkOf(level, i));
    return rows;
}

// Breadth-first from start: each queued record with a sub-chain is expanded once, and true is
// returned as soon as target appears in an expanded sub-chain. Without transitive, only start's
// own sub-chain is read. Start itself counts only if it turns up inside a sub-chain.
bool plainLinkReaches(const LevelBlock& level, ObjectIndex target, ObjectIndex start,
                      bool transitive) {
    std::vector<ObjectIndex> queue{start};
    std::vector<bool> expanded(kObjectCount);
    for (std::size_t at = 0; at < queue.size(); ++at) {
        const ObjectIndex v = queue[at];
        // Skipping records already expanded keeps linked loops from refilling the queue forever.
        if (expanded[v] || !level.hasSubChain(v))
            continue;
        expanded[v] = true;
        for (const ObjectIndex appended : walk(level, linkOf(level, v))) {
            if (appended == target)
                return true;
            if (transitive)
                queue.push_back(appended);
        }
        if (!transitive)
            break;
    }
    return false;
}

// Free records get no checks. For the rest, the fixed call order decides the order of the returned
// errors.
std::vector<ObjectError> plainCheckObjectList(const LevelBlock& level, std::vector<int>* progress) {
    Plain plain{level};
    for (ObjectIndex n = 2; n < kObjectCount; ++n) {
        const bool free = plain.isFree(n);
        if (!free) {
            plain.checkA(n);
            plain.checkB(n);
            plain.checkC(n);
        }
        // Progress is recorded between the two groups of checks at n = 50, 114, … 1010. For
        // example, n = 50 gives 48 * 100 / 1022 = 4, and n = 1010 gives 98.
        if ((n & 63) == 50 && progress)
            progress->push_back((n - 2) * 100 / 1022);
        if (!free) {
            plain.checkD(n);
            plain.checkE(n);
            plain.checkCycle(n);
        }
    }
    return plain.errors;
}

} // namespace dm::test
