/*
 * Reads and edits the two free-list stacks and the active-mobile list inside a LevelBlock's bytes.
 * Each free list is described by a FreeListLayout: where its 16-bit entries start, its last entry,
 * and the counter holding its top; pop and push go through freeListTop and that counter, so the
 * stored top and the entries stay in step. The active-mobile list is a byte array whose length is
 * ActiveMobileCount, limited to its capacity on every read.
 */
#include "object_lists.h"

#include <algorithm>

namespace dm {
namespace {

struct FreeListLayout {
    std::size_t entriesOffset;
    int lastEntry;
    BitField top;     // the ten bits that hold the top
    BitField counter; // the whole 16-bit word, written with bits 10–15 clear
};

// Widens a counter field to its whole word, so writing a top below 1024 through it also clears
// bits 10–15.
constexpr BitField wholeWord(BitField field) {
    return {field.byteOffset, 2, 0, 16};
}

constexpr FreeListLayout kMobileFreeList{kMobileFreeListOffset, 253, LevelCounters::MobileFreeTop,
                                         wholeWord(LevelCounters::MobileFreeTop)};
constexpr FreeListLayout kStaticFreeList{kStaticFreeListOffset, 767, LevelCounters::StaticFreeTop,
                                         wholeWord(LevelCounters::StaticFreeTop)};
constexpr BitField kFreeEntry{0, 2, 0, 16};
constexpr std::uint32_t kIndexMask = 0x3FF;

const FreeListLayout& layoutOf(ObjectKind kind) {
    return kind == ObjectKind::Mobile ? kMobileFreeList : kStaticFreeList;
}

std::size_t entryOffset(const FreeListLayout& list, int entry) {
    return list.entriesOffset + 2 * static_cast<std::size_t>(entry);
}

} // namespace

std::string kindName(ObjectKind kind) {
    return kind == ObjectKind::Mobile ? "mobile" : "static";
}

int freeListTop(const LevelBlock& level, ObjectKind kind) {
    const std::uint32_t top = level.counter(layoutOf(kind).top);
    // For example, a stored top of 5 means entries 0 … 5 hold free indices, six records; 0x3FF
    // gives -1 and a count of 0.
    return top == kEmptyFreeTop ? -1 : static_cast<int>(top);
}

int freeObjectCount(const LevelBlock& level, ObjectKind kind) {
    return freeListTop(level, kind) + 1;
}

ObjectIndex topFreeObject(const LevelBlock& level, ObjectKind kind) {
    const FreeListLayout& list = layoutOf(kind);
    const int top = freeListTop(level, kind);
    // The entry's upper six bits are dropped by kIndexMask before the index is checked.
    if (top < 0 || top > list.lastEntry)
        return 0;
    const auto index = static_cast<ObjectIndex>(
        readField(level.bytes(), entryOffset(list, top), kFreeEntry) & kIndexMask);
    return index != 0 && kindOf(index) == kind ? index : 0;
}

ObjectIndex popFreeObject(LevelBlock& level, ObjectKind kind) {
    const ObjectIndex index = topFreeObject(level, kind);
    if (index != 0)
        level.setCounter(layoutOf(kind).counter,
                         static_cast<std::uint32_t>(freeListTop(level, kind) - 1) & kIndexMask);
    return index;
}

bool freeListHasRoom(const LevelBlock& level, ObjectKind kind) {
    // An empty list (-1) always has room; a top equal to lastEntry means full.
    return freeListTop(level, kind) < layoutOf(kind).lastEntry;
}

bool pushFreeObject(LevelBlock& level, ObjectIndex index) {
    const FreeListLayout& list = layoutOf(kindOf(index));
    if (!freeListHasRoom(level, kindOf(index)))
        return false;
    // From an empty list, -1 + 1 gives entry 0; the counter is raised before the entry is written.
    const int top = freeListTop(level, kindOf(index)) + 1;
    level.setCounter(list.counter, static_cast<std::uint32_t>(top));
    writeField(level.bytes(), entryOffset(list, top), kFreeEntry, index & kIndexMask);
    return true;
}

std::size_t activeMobileCount(const LevelBlock& level) {
    // The limit keeps a damaged counter from reaching past the list's bytes.
    return std::min<std::size_t>(level.counter(LevelCounters::ActiveMobileCount),
                                 kActiveMobilesCapacity);
}

ObjectIndex activeMobile(const LevelBlock& level, std::size_t position) {
    // A position below capacity but past the count returns whatever byte is stored there.
    return position < kActiveMobilesCapacity ? level.bytes()[kActiveMobilesOffset + position] : 0;
}

bool appendActiveMobile(LevelBlock& level, ObjectIndex index) {
    const std::size_t count = activeMobileCount(level);
    if (count >= kActiveMobilesCapacity || !isMobile(index))
        return false;
    level.bytes()[kActiveMobilesOffset + count] = static_cast<std::uint8_t>(index);
    level.setCounter(LevelCounters::ActiveMobileCount, static_cast<std::uint32_t>(count + 1));
    return true;
}

bool removeActiveMobile(LevelBlock& level, ObjectIndex index) {
    const std::size_t count = activeMobileCount(level);
    const auto entries = std::span(level.bytes()).subspan(kActiveMobilesOffset, count);
    const auto found = std::find(entries.begin(), entries.end(), index);
    if (found == entries.end())
        return false;
    // Shifts the later entries one place forward; the old last byte stays behind the new count.
    // found lies in entries, so count is at least 1 here.
    std::copy(found + 1, entries.end(), found);
    level.setCounter(LevelCounters::ActiveMobileCount, static_cast<std::uint32_t>(count - 1));
    return true;
}

} // namespace dm
