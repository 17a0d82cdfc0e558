/*
 * Builds random levels from one seeded Mersenne Twister, so a seed gives the same level on each
 * run. randomCheckLevel shuffles records 1 to 1023 and fills the first 10 to 129 of them, the
 * pool, with fillObject. It then writes both free lists with writeFreeList and points some random
 * tiles at pool members. Every draw goes through one Dice in a fixed order, so adding or moving a
 * draw changes every level made after it.
 */
#include "random_levels.h"

#include "common/little_endian.h"

#include <algorithm>
#include <random>
#include <vector>

namespace dm::test {
namespace {

class Dice {
  public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    // Both ends are inclusive: upTo(9) gives 0 to 9.
    int upTo(int last) { return std::uniform_int_distribution<int>(0, last)(engine_); }
    bool chance(int percent) { return upTo(99) < percent; }
    // from must not be empty, because upTo(-1) would ask the distribution for a range with
    // reversed bounds.
    template <typename T> const T& pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(upTo(static_cast<int>(from.size()) - 1))];
    }
    std::mt19937& engine() { return engine_; }

  private:
    std::mt19937 engine_;
};

std::uint32_t randomItem(Dice& dice) {
    // Kinds 0 to 2 (30 %) give 416 to 447, kind 3 gives 384 to 415, kind 4 gives 336 to 361, and
    // kinds 5 to 9 (50 %) give any item from 0 to 511.
    const int kind = dice.upTo(9);
    if (kind < 3)
        return 416 + static_cast<std::uint32_t>(dice.upTo(31)); // triggers and 445 … 447
    if (kind == 3)
        return 384 + static_cast<std::uint32_t>(dice.upTo(31));
    if (kind == 4)
        return 336 + static_cast<std::uint32_t>(dice.upTo(25));
    return static_cast<std::uint32_t>(dice.upTo(511));
}

void fillObject(LevelBlock& level, ObjectIndex index, const std::vector<ObjectIndex>& pool,
                Dice& dice) {
    level.setObject(index, ObjectRecord::ItemId, randomItem(dice));
    for (const BitField flag : {ObjectRecord::SpecialObjectFlag, ObjectRecord::EnchantedFlag,
                                ObjectRecord::DoorDirectionFlag})
        level.setObject(index, flag, dice.chance(20));
    level.setObject(index, ObjectRecord::QuantityFlag, dice.chance(50));
    // Next is 0 with 45 % odds and otherwise a pool member, so chains can share tails and close
    // into cycles.
    level.setObject(index, ObjectRecord::Next, dice.chance(45) ? 0 : dice.pick(pool));
    const int link = dice.upTo(99);
    // 40 % no link, 55 % a pool member, and 5 % any record number from 0 to 1023.
    level.setObject(index, ObjectRecord::QuantityOrLink,
                    link < 40 ? 0 : (link < 95 ? dice.pick(pool) : dice.upTo(1023)));
}

void writeFreeList(LevelBlock& level, std::vector<ObjectIndex> entries, bool mobiles, Dice& dice) {
    const std::size_t capacity = mobiles ? 254 : 768;
    std::shuffle(entries.begin(), entries.end(), dice.engine());
    // Entries beyond 254 or 768 are dropped after the shuffle, so which ones survive is random.
    entries.resize(std::min(entries.size(), capacity));
    const std::size_t list = mobiles ? kMobileFreeListOffset : kStaticFreeListOffset;
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        // About one entry in twenty gets bits set above the 10 index bits.
        const auto highBits = static_cast<std::uint16_t>(dice.chance(5) ? dice.upTo(63) << 10 : 0);
        writeU16(level.bytes(), list + 2 * entry, entries[entry] | highBits);
    }
    // An empty list gives -1, which the 0x3FF mask stores as 1023, beyond either list.
    int top = static_cast<int>(entries.size()) - 1;
    if (dice.chance(4))
        top = mobiles ? 254 + dice.upTo(20) : 768 + dice.upTo(20); // beyond the list
    level.setCounter(mobiles ? LevelCounters::MobileFreeTop : LevelCounters::StaticFreeTop,
                     static_cast<std::uint32_t>(top) & 0x3FF);
}

} // namespace

LevelBlock randomCheckLevel(std::uint32_t seed) {
    Dice dice(seed);
    LevelBlock level;
    // Record 0 is left out of all, so it is never filled and never put on a free list.
    std::vector<ObjectIndex> all(kObjectCount - 1);
    for (ObjectIndex index = 1; index < kObjectCount; ++index)
        all[index - 1u] = index;
    std::shuffle(all.begin(), all.end(), dice.engine());
    const auto poolSize = static_cast<std::size_t>(10 + dice.upTo(120));
    const std::vector<ObjectIndex> pool(all.begin(), all.begin() + static_cast<long>(poolSize));
    for (const ObjectIndex index : pool)
        fillObject(level, index, pool, dice);

    std::vector<ObjectIndex> freeMobiles;
    std::vector<ObjectIndex> freeStatics;
    for (std::size_t at = 0; at < all.size(); ++at) {
        const ObjectIndex index = all[at];
        const bool inPool = at < poolSize;
        // Pool members are free with 12 % odds, so chains run into free records; records outside
        // the pool are free with 99 % odds. One time in a hundred, a record goes onto the list of
        // the other kind.
        if (inPool ? dice.chance(12) : !dice.chance(1))
            (isMobile(index) != dice.chance(1) ? freeMobiles : freeStatics).push_back(index);
    }
    writeFreeList(level, freeMobiles, true, dice);
    writeFreeList(level, freeStatics, false, dice);

    // Makes 5 to 64 tile writes; a tile drawn twice keeps the last member written.
    const int tiles = 5 + dice.upTo(60);
    for (int tile = 0; tile < tiles; ++tile)
        level.setTile(dice.upTo(63), dice.upTo(63), TileWord::FirstObject, dice.pick(pool));
    return level;
}

} // namespace dm::test
