/*
 * Reads and writes the lists described by ListLayout. validEntries turns a counter into the number
 * of valid entries, readList reads that many entry fields, and writeList writes a counter and its
 * entries back field by field.
 */
#include "level_lists.h"

#include "level/object_lists.h"

#include <algorithm>

namespace dm {

std::size_t ListLayout::validEntries(std::uint32_t counterValue) const {
    // A count is capped at the room; an ActiveMobileCount above the room yields the room.
    if (!counterIsTop)
        return std::min<std::size_t>(counterValue, room);
    // A top counts its own entry, so mobile top 5 gives 6 entries, top 300 is capped at 254, and
    // kEmptyFreeTop gives 0.
    if (counterValue == kEmptyFreeTop)
        return 0;
    return std::min<std::size_t>(counterValue + std::size_t{1}, room);
}

ListContent readList(const LevelBlock& level, const ListLayout& layout) {
    ListContent list{level.counter(layout.counter), {}};
    const std::size_t count = layout.validEntries(list.counter);
    list.entries.reserve(count);
    for (std::size_t position = 0; position < count; ++position)
        list.entries.push_back(
            readField(level.bytes(), layout.entryOffset(position), layout.entry));
    return list;
}

// Writes as many entries as the list holds, without checking them against the counter.
void writeList(LevelBlock& level, const ListLayout& layout, const ListContent& list) {
    level.setCounter(layout.counter, list.counter);
    for (std::size_t position = 0; position < list.entries.size(); ++position)
        writeField(level.bytes(), layout.entryOffset(position), layout.entry,
                   list.entries[position]);
}

} // namespace dm
