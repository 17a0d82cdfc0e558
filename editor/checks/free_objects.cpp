/*
 * Reads each kind's free list straight from the level's bytes, entries 0 … top as little-endian
 * 16-bit words, and marks the records they name.
 */
#include "free_objects.h"

#include "common/little_endian.h"
#include "level/object_lists.h"

namespace dm {
namespace {

constexpr std::uint16_t kEntryIndexMask = 0x3FF;

void markFreeEntries(const LevelBlock& level, ObjectKind kind, ObjectSet& free) {
    const bool mobiles = kind == ObjectKind::Mobile;
    const int lastEntry = mobiles ? 253 : 767;
    const std::size_t listOffset = mobiles ? kMobileFreeListOffset : kStaticFreeListOffset;
    const int top = freeListTop(level, kind);
    if (top < 0 || top > lastEntry)
        return;
    for (int entry = 0; entry <= top; ++entry) {
        // Only the low 10 bits name the record: for example, an entry 0x8105 names 0x105, record
        // 261.
        const auto index = static_cast<ObjectIndex>(
            readU16(level.bytes(), listOffset + 2 * static_cast<std::size_t>(entry)) &
            kEntryIndexMask);
        // An entry that names a record of the other kind, such as 300 in the mobile list, marks
        // nothing.
        if (kindOf(index) == kind)
            free.set(index);
    }
}

} // namespace

ObjectSet freeObjects(const LevelBlock& level) {
    ObjectSet free;
    markFreeEntries(level, ObjectKind::Mobile, free);
    markFreeEntries(level, ObjectKind::Static, free);
    return free;
}

bool isObjectFree(const LevelBlock& level, ObjectIndex index) {
    // Builds the whole set on each call. An index of kObjectCount or more is answered false before
    // the set is read.
    return index < kObjectCount && freeObjects(level).test(index);
}

} // namespace dm
