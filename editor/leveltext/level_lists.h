#pragma once
// The three lists at the end of the level block as the text form names them: each a counter and
// the entries it makes valid (the free lists: entries 0 … top, 10 bits each; the active mobiles:
// the first ActiveMobileCount bytes). Entries behind the valid ones and the bits of an entry or a
// counter outside its field are not part of a list; the text keeps them as unused bytes.

#include "level/level_block.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace dm {

struct ListLayout {
    std::string_view listName;    // "MobileFreeList"
    std::string_view counterName; // "MobileFreeTop"
    BitField counter;             // within the level block
    std::size_t entriesOffset;
    std::size_t entryBytes;
    BitField entry; // within an entry
    std::size_t room;
    bool counterIsTop; // a top (0x3FF: empty) rather than a count

    // How many entries the counter makes valid.
    std::size_t validEntries(std::uint32_t counterValue) const;
    std::size_t entryOffset(std::size_t position) const {
        return entriesOffset + entryBytes * position;
    }
};

inline constexpr std::array<ListLayout, 3> kListLayouts{{
    {"MobileFreeList", "MobileFreeTop", LevelCounters::MobileFreeTop, kMobileFreeListOffset, 2,
     BitField{0, 2, 0, 10}, 254, true},
    {"StaticFreeList", "StaticFreeTop", LevelCounters::StaticFreeTop, kStaticFreeListOffset, 2,
     BitField{0, 2, 0, 10}, 768, true},
    {"ActiveMobiles", "ActiveMobileCount", LevelCounters::ActiveMobileCount, kActiveMobilesOffset,
     1, BitField{0, 1, 0, 8}, kActiveMobilesCapacity, false},
}};

struct ListContent {
    std::uint32_t counter = 0;
    std::vector<std::uint32_t> entries;
    bool operator==(const ListContent&) const = default;
};

ListContent readList(const LevelBlock& level, const ListLayout& layout);

// Writes the counter and the entries into their fields, every other bit staying as it was. The
// caller has checked that the entries are as many as the counter makes valid.
void writeList(LevelBlock& level, const ListLayout& layout, const ListContent& list);

} // namespace dm
