/*
 * Compares two LevelContents and describes every difference as a line of text, section by section
 * in a fixed order: tiles row by row, objects, list counters and entries, texture and door slots,
 * the two extra blocks, and the unused bytes. Changes gathers "name before -> after" pieces for
 * one subject into a single line. reportChange gives one line per differing value. The field names
 * come from the same tables the text form uses (kTileFields, objectFieldsOf, kListLayouts), so the
 * lines name what a text file names.
 */
#include "level_differences.h"

#include "byte_text.h"
#include "level_lists.h"
#include "level_text_format.h"
#include "named_fields.h"
#include "level/tile_type_names.h"

namespace dm {
namespace {

// "Name before -> after" pieces of one line.
class Changes {
  public:
    // Equal values add nothing, so a subject whose fields all match gets no line from report.
    void add(std::string_view name, const std::string& before, const std::string& after) {
        if (before == after)
            return;
        if (!text_.empty())
            text_ += ", ";
        text_.append(name).append(" ").append(before).append(" -> ").append(after);
    }
    void add(std::string_view name, std::int64_t before, std::int64_t after) {
        add(name, std::to_string(before), std::to_string(after));
    }
    // The line "<subject>: <changes>", when anything changed.
    void report(const std::string& subject, std::vector<std::string>& lines) const {
        if (!text_.empty())
            lines.push_back(subject + ": " + text_);
    }

  private:
    std::string text_;
};

// The line "<subject>: <before> -> <after>", when they differ.
void reportChange(const std::string& subject, const std::string& before, const std::string& after,
                  std::vector<std::string>& lines) {
    if (before != after)
        lines.push_back(subject + ": " + before + " -> " + after);
}

// A type past the end of kTileTypeNames is shown as the number alone.
std::string tileTypeText(std::uint32_t type) {
    std::string text = std::to_string(type);
    if (type < kTileTypeNames.size())
        text.append(" (").append(kTileTypeNames[type]).append(")");
    return text;
}

// The whole tile word is compared first, so unchanged tiles are skipped before any field is read.
std::uint32_t tileWord(const LevelBlock& level, int x, int y) {
    return readField(level.bytes(), tileOffset(x, y), kTileWordField);
}

void tileDifferences(const LevelBlock& before, const LevelBlock& after,
                     std::vector<std::string>& lines) {
    // y is the outer loop, so the lines follow the map row by row.
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) {
            if (tileWord(before, x, y) == tileWord(after, x, y))
                continue;
            Changes changes;
            for (const NamedField& named : kTileFields) {
                const std::uint32_t a = before.tile(x, y, named.field);
                const std::uint32_t b = after.tile(x, y, named.field);
                // Only the type field gets its name added; the other fields stay numbers.
                if (named.name == kTileTypeFieldName)
                    changes.add(named.name, tileTypeText(a), tileTypeText(b));
                else
                    changes.add(named.name, a, b);
            }
            // Bits outside the named tile fields count as one more field of the tile.
            changes.add(kOtherBitsName, tileOtherBits(before, x, y), tileOtherBits(after, x, y));
            changes.report("Tile (" + std::to_string(x) + ", " + std::to_string(y) + ")", lines);
        }
}

void objectDifferences(const LevelBlock& before, const LevelBlock& after,
                       std::vector<std::string>& lines) {
    const ObjectSet usedBefore = objectsInUse(before);
    const ObjectSet usedAfter = objectsInUse(after);
    // Starts at 1 because objectsInUse never includes record 0.
    for (ObjectIndex index = 1; index < kObjectCount; ++index) {
        const std::string subject = "Object " + std::to_string(index);
        if (usedBefore.test(index) != usedAfter.test(index)) {
            // An added object's ItemId is read from `after`, and a removed one's from `before`,
            // the side where it is in use.
            const LevelBlock& holder = usedAfter.test(index) ? after : before;
            lines.push_back(subject + (usedAfter.test(index) ? " added" : " removed") +
                            ": ItemId " +
                            std::to_string(holder.object(index, ObjectRecord::ItemId)));
            continue;
        }
        // A record unused on both sides is not compared.
        if (!usedAfter.test(index))
            continue;
        Changes changes;
        for (const NamedField& named : objectFieldsOf(index))
            changes.add(named.name, before.object(index, named.field),
                        after.object(index, named.field));
        // A mobile's bytes outside its named fields are compared as hexadecimal text.
        if (isMobile(index))
            changes.add(kOtherBytesName, toHex(mobileOtherBytes(before, index)),
                        toHex(mobileOtherBytes(after, index)));
        changes.report(subject, lines);
    }
}

// "none" stands for a position past one side's valid entries.
std::string entryText(const std::vector<std::uint32_t>& entries, std::size_t position) {
    return position < entries.size() ? std::to_string(entries[position]) : "none";
}

void listDifferences(const LevelBlock& before, const LevelBlock& after,
                     std::vector<std::string>& lines) {
    for (const ListLayout& layout : kListLayouts) {
        const ListContent a = readList(before, layout);
        const ListContent b = readList(after, layout);
        reportChange(std::string(layout.counterName), std::to_string(a.counter),
                     std::to_string(b.counter), lines);
        // Runs to the longer list: a top going from 2 (3 entries) to 4 (5 entries) gives a counter
        // line plus "entry 3: none -> x" and "entry 4: none -> y".
        for (std::size_t i = 0; i < std::max(a.entries.size(), b.entries.size()); ++i)
            reportChange(std::string(layout.listName) + " entry " + std::to_string(i),
                         entryText(a.entries, i), entryText(b.entries, i), lines);
    }
}

void slotDifferences(const TextureMapBlock& before, const TextureMapBlock& after,
                     std::vector<std::string>& lines) {
    for (int slot = 0; slot < kTextureSlotCount; ++slot)
        reportChange("Texture slot " + std::to_string(slot),
                     std::to_string(before.textureSlot(slot)),
                     std::to_string(after.textureSlot(slot)), lines);
    for (int slot = 0; slot < kDoorSlotCount; ++slot)
        reportChange("Door slot " + std::to_string(slot), std::to_string(before.doorSlot(slot)),
                     std::to_string(after.doorSlot(slot)), lines);
}

template <std::size_t Capacity>
void extraBlockDifferences(std::string_view name, const ExtraBlockState<Capacity>& before,
                           const ExtraBlockState<Capacity>& after,
                           std::vector<std::string>& lines) {
    Changes changes;
    // dataSize gets no piece of its own; it shows as the byte counts in the data piece.
    changes.add(kCompressedField, before.compressed ? "true" : "false",
                after.compressed ? "true" : "false");
    changes.add(kRoomSizeField, before.roomSize, after.roomSize);
    const auto a = storedData(before);
    const auto b = storedData(after);
    // The data is compared as stored, and the line gives only the lengths, adding ", changed" when
    // the lengths match but the bytes do not.
    if (!std::ranges::equal(a, b))
        changes.add("data", std::to_string(a.size()) + " bytes",
                    std::to_string(b.size()) + " bytes" +
                        (a.size() == b.size() ? ", changed" : ""));
    changes.report(std::string(name), lines);
}

// The bytes that neither level names; a bit named on one side only belongs to a list entry or a
// counter whose change has its own line.
void unusedDifferences(const LevelBlock& before, const LevelBlock& after,
                       std::vector<std::string>& lines) {
    // Taking the union means an object in use on either side counts as named on both, and its
    // record is covered by the added or removed line.
    const ObjectSet listed = objectsInUse(before) | objectsInUse(after);
    const std::vector<std::uint8_t> unusedBefore = unusedBits(before, listed);
    const std::vector<std::uint8_t> unusedAfter = unusedBits(after, listed);
    std::size_t count = 0;
    std::size_t first = 0;
    std::size_t last = 0;
    for (std::size_t at = 0; at < kLevelBlockSize; ++at) {
        // Only bits unused on both sides are compared.
        const std::uint8_t both = unusedBefore[at] & unusedAfter[at];
        if ((before.bytes()[at] & both) == (after.bytes()[at] & both))
            continue;
        // Only the count and the first and last differing offsets are reported, not each offset.
        first = count == 0 ? at : first;
        last = at;
        ++count;
    }
    if (count > 0)
        lines.push_back("Unused bytes: " + std::to_string(count) + " differ, at offsets " +
                        std::to_string(first) + " to " + std::to_string(last));
}

} // namespace

// The order of these calls is the order of the lines.
std::vector<std::string> levelDifferences(const LevelContent& before, const LevelContent& after) {
    std::vector<std::string> lines;
    tileDifferences(before.level, after.level, lines);
    objectDifferences(before.level, after.level, lines);
    listDifferences(before.level, after.level, lines);
    slotDifferences(before.textureMap, after.textureMap, lines);
    extraBlockDifferences(kExtraBlockAField, before.extraA, after.extraA, lines);
    extraBlockDifferences(kExtraBlockBField, before.extraB, after.extraB, lines);
    unusedDifferences(before.level, after.level, lines);
    return lines;
}

} // namespace dm
