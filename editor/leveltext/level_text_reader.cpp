/*
 * Parses a level's text with nlohmann::json, checks every part of it and builds a LevelContent
 * only when no error was found. readLevelText parses the text, checks the root's members, format
 * and version, then hands each section to LevelTextReader in a fixed order: unused bytes, tiles,
 * objects, the counted lists, texture and door slots, and the two extra blocks. Every problem goes
 * to one shared Checker, which lists the first kListedErrors errors and counts the rest. Each
 * reader step skips only the value it cannot take and goes on, so one pass reports as much as it
 * can. The object-use check runs only when nothing has failed, and finish drops the content
 * whenever any error was recorded.
 */
#include "level_text_reader.h"

#include "byte_text.h"
#include "checks/free_objects.h"
#include "level_lists.h"
#include "level_text_format.h"
#include "named_fields.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace dm {
namespace {

using Json = nlohmann::json;
using Names = std::vector<std::string_view>;

// At the root the path is empty and the key stands alone, so messages read "tiles" rather than
// ".tiles"; member("objects[3]", "Next") gives "objects[3].Next".
std::string member(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// element("tiles[2]", 5) gives "tiles[2][5]"; rows and tiles nest this way into "tiles[y][x]".
std::string element(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// A place in the text, put into words only when a message needs it: a member or an element of the
// value at `base`.
struct Place {
    // Only a reference: a Place is built inline, as in {path, name}, and must not outlive that
    // string. No text is made unless an error calls text().
    const std::string& base;
    std::string_view key = {};
    // When index is set, the place is an element of base; otherwise it is the member `key`.
    std::optional<std::size_t> index = std::nullopt;

    std::string text() const { return index ? element(base, *index) : member(base, key); }
};

// A value as a message shows it: a plain value as written, shortened; a container by its kind.
std::string shown(const Json& value) {
    // Containers are never dumped, so a message never carries a whole row or object.
    if (value.is_object())
        return "an object";
    if (value.is_array())
        return "a list";
    std::string text = value.dump();
    // A 50-character dump keeps its first 37 characters plus "...", which is 40 in all.
    constexpr std::size_t kLongest = 40;
    if (text.size() > kLongest)
        text = text.substr(0, kLongest - 3) + "...";
    return text;
}

// "65 rows, room for 64", "63 rows, 64 needed".
std::string countProblem(std::size_t count, std::size_t expected, std::string_view what) {
    // Callers pass only mismatched counts: 65 for 64 gives "65 rows, room for 64", and 63 for 64
    // gives "63 rows, 64 needed".
    return std::to_string(count) + " " + std::string(what) +
           (count > expected ? ", room for " : ", ") + std::to_string(expected) +
           (count > expected ? "" : " needed");
}

bool contains(const Names& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// `before` is taken by value and extended with each field's name, then `after`.
Names namesOf(std::span<const NamedField> fields, Names before, Names after) {
    for (const NamedField& named : fields)
        before.push_back(named.name);
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

const Names& rootNames() {
    // Built once, on first use. members() takes every one of these names as required and reports
    // any other root key as unknown.
    static const Names names = [] {
        Names all{kFormatField, kVersionField, kTilesField, kObjectsField};
        for (const ListLayout& layout : kListLayouts) {
            all.push_back(layout.counterName);
            all.push_back(layout.listName);
        }
        all.insert(all.end(), {kTextureSlotsField, kDoorSlotsField, kExtraBlockAField,
                               kExtraBlockBField, kUnusedBytesField});
        return all;
    }();
    return names;
}

const Names& tileNames() {
    // X, Y and TileTypeName are not here; readTile passes them as optional.
    static const Names names = namesOf(kTileFields, {}, {kOtherBitsName});
    return names;
}

const Names& objectNames(ObjectIndex index) {
    // Object 0 and object kMobileCount stand for the two kinds: only a mobile object's names
    // include the other-bytes member. isMobile(index) picks the list.
    static const Names mobile = namesOf(objectFieldsOf(0), {kObjectNumberField}, {kOtherBytesName});
    static const Names fixed = namesOf(objectFieldsOf(kMobileCount), {kObjectNumberField}, {});
    return isMobile(index) ? mobile : fixed;
}

// Collects the messages; with `strict` a warning is an error.
class Checker {
  public:
    explicit Checker(bool strict) : strict_(strict) {}

    // Once kListedErrors are listed, further errors are only counted; finish adds a line with that
    // count.
    void error(const std::string& path, const std::string& reason) {
        if (errors_.size() < kListedErrors)
            errors_.push_back(path.empty() ? reason : path + ": " + reason);
        else
            ++unlisted_;
    }
    // With strict, a warning becomes an error: it counts toward the limit and refuses the level.
    // Warnings themselves have no limit.
    void warning(const std::string& path, const std::string& reason) {
        if (strict_)
            error(path, reason);
        else
            warnings_.push_back(path + ": " + reason);
    }
    bool failed() const { return !errors_.empty(); }

    // An object whose members are all `required` ones, present, or `optional` ones. Reports every
    // unknown and missing member; false only when the value is no object at all.
    bool members(const Json& value, const std::string& path, const Names& required,
                 const Names& optional = {}) {
        // Unknown and missing members are reported but still return true, so the caller goes on
        // reading whatever members are present.
        if (!value.is_object()) {
            error(path, shown(value) + " is not an object");
            return false;
        }
        for (const auto& [key, item] : value.items())
            if (!contains(required, key) && !contains(optional, key))
                error(member(path, key), unknownReason(key));
        for (const std::string_view name : required)
            if (!value.contains(name))
                error(member(path, name), "missing field");
        return true;
    }

    // Any JSON value other than an integer, including 3.0, a string or a boolean, is "not a whole
    // number".
    std::optional<std::int64_t> integer(const Json& value, const Place& place, std::int64_t min,
                                        std::int64_t max) {
        // Reports the value and returns nothing, which converts to an empty optional.
        const auto outside = [&] {
            error(place.text(), shown(value) + " is outside " + std::to_string(min) + " to " +
                                    std::to_string(max));
            return std::nullopt;
        };
        // nlohmann stores non-negative integers as unsigned, so 70000 with a max of 65535 is
        // refused here. Only max is compared, because an unsigned value is never below the min
        // these callers pass.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(max))
                return outside();
            return static_cast<std::int64_t>(number);
        }
        // Only negative integers reach this branch, since unsigned ones returned above.
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (number < min || number > max)
                return outside();
            return number;
        }
        error(place.text(), shown(value) + " is not a whole number");
        return std::nullopt;
    }

    // A member that members() has seen: its value within 0 … max, or nothing (reported).
    std::optional<std::uint32_t> field(const Json& object, const std::string& path,
                                       std::string_view name, std::uint32_t max) {
        // An absent member gives nothing and no message here; members() has already reported it if
        // it is required.
        const auto found = object.find(name);
        if (found == object.end())
            return std::nullopt;
        const auto number = integer(*found, {path, name}, 0, max);
        if (!number)
            return std::nullopt;
        // The value lies within 0 … max, and max is a uint32, so the cast keeps it.
        return static_cast<std::uint32_t>(*number);
    }

    bool list(const Json& value, const std::string& path) {
        if (!value.is_array())
            error(path, shown(value) + " is not a list");
        return value.is_array();
    }

    // A list of exactly `expected` items.
    bool listOf(const Json& value, const std::string& path, std::size_t expected,
                std::string_view what) {
        // On a wrong count the whole list is refused rather than read in part.
        if (!list(value, path))
            return false;
        if (value.size() != expected)
            error(path, countProblem(value.size(), expected, what));
        return value.size() == expected;
    }

    std::optional<std::vector<std::uint8_t>> base64(const Json& object, const std::string& path) {
        // An absent Base64 member is left to members() to report.
        const auto found = object.find(kBase64Field);
        if (found == object.end())
            return std::nullopt;
        const std::string place = member(path, kBase64Field);
        if (!found->is_string()) {
            error(place, shown(*found) + " is not a string");
            return std::nullopt;
        }
        // An empty optional from fromBase64 is returned as it is, after the message.
        auto bytes = fromBase64(found->get_ref<const std::string&>());
        if (!bytes)
            error(place, "not base64");
        return bytes;
    }

    // finish moves out the messages, so the Checker is not used afterwards. When there is any
    // error, the caller gets no content.
    LevelTextReading finish(std::unique_ptr<LevelContent> content) {
        if (unlisted_ > 0)
            errors_.push_back("(" + std::to_string(unlisted_) + " more errors)");
        if (failed())
            content.reset();
        return {std::move(content), std::move(errors_), std::move(warnings_)};
    }

  private:
    // A mobile-only key, meaning a field of object 0 past the common ones or the other-bytes name,
    // gets a hint. This matters when such a key appears on a fixed object.
    static std::string unknownReason(std::string_view key) {
        if (std::ranges::any_of(objectFieldsOf(0).subspan(kCommonFieldCount),
                                [&](const NamedField& named) { return named.name == key; }) ||
            key == kOtherBytesName)
            return "unknown field (only mobile objects, 0 to 255, have it)";
        return "unknown field";
    }

    bool strict_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::size_t unlisted_ = 0;
};

// Fills a zeroed level from the text section by section: the unused bytes first, then the named
// fields over them.
class LevelTextReader {
  public:
    // Holds references: both the checker and the content must outlive the reader. In readLevelText
    // they are locals of the same call.
    LevelTextReader(Checker& check, LevelContent& content) : check_(check), content_(content) {}

    // Each run is {Offset, Base64}, with Offset between 0 and kLevelBlockSize - 1. With a block of
    // N bytes, offset N - 2 with 3 bytes reaches N + 1 and is refused.
    void readUnusedBytes(const Json& runs) {
        const std::string path(kUnusedBytesField);
        if (!check_.list(runs, path))
            return;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const std::string place = element(path, i);
            if (!check_.members(runs[i], place, {kOffsetField, kBase64Field}))
                continue;
            const auto offset = check_.field(runs[i], place, kOffsetField, kLevelBlockSize - 1);
            const auto bytes = check_.base64(runs[i], place);
            if (!offset || !bytes)
                continue;
            // The tiles section writes the tile map, so no run may start there.
            if (*offset < kTileMapSize) {
                check_.error(member(place, kOffsetField), "lies in the tile map (bytes 0 to " +
                                                              std::to_string(kTileMapSize - 1) +
                                                              "), which the tiles hold");
            } else if (*offset + bytes->size() > kLevelBlockSize) {
                check_.error(place, "reaches past the end of the level block (" +
                                        std::to_string(kLevelBlockSize) + " bytes)");
            } else {
                // These bytes are written first. Later sections write their fields over them, and
                // readObject zeroes each listed record.
                std::ranges::copy(*bytes, content_.level.bytes().begin() + *offset);
            }
        }
    }

    void readTiles(const Json& tiles) {
        const std::string path(kTilesField);
        // tiles[y][x]: a wrong row count skips all tiles, while a bad row is skipped alone and the
        // other rows are still read.
        if (!check_.listOf(tiles, path, kMapSize, "rows"))
            return;
        for (int y = 0; y < kMapSize; ++y) {
            const Json& row = tiles[static_cast<std::size_t>(y)];
            const std::string rowPath = element(path, static_cast<std::size_t>(y));
            if (!check_.listOf(row, rowPath, kMapSize, "tiles"))
                continue;
            for (int x = 0; x < kMapSize; ++x)
                readTile(row[static_cast<std::size_t>(x)],
                         element(rowPath, static_cast<std::size_t>(x)), x, y);
        }
    }

    void readObjects(const Json& objects) {
        const std::string path(kObjectsField);
        if (!check_.list(objects, path))
            return;
        // Too many objects refuses the whole list. Fewer is allowed, because only listed records
        // are read; unlisted objects in use are caught by checkObjectUse.
        if (objects.size() > kObjectCount) {
            check_.error(path, countProblem(objects.size(), kObjectCount, "objects"));
            return;
        }
        for (std::size_t i = 0; i < objects.size(); ++i)
            readObject(objects[i], element(path, i), i);
    }

    void readList(const Json& root, const ListLayout& layout) {
        // The counter is a root member, so its path is "", and its range is the counter field's
        // mask. A missing counter was already reported by members().
        const auto counter = check_.field(root, "", layout.counterName, layout.counter.mask());
        const auto found = root.find(layout.listName);
        const std::string path(layout.listName);
        if (found == root.end() || !check_.list(*found, path))
            return;
        if (found->size() > layout.room) {
            check_.error(path, countProblem(found->size(), layout.room, "entries"));
            return;
        }
        // Entries that fail integer() are reported and dropped. With a dropped entry or no
        // counter, nothing is written below.
        ListContent list{counter.value_or(0), {}};
        for (std::size_t i = 0; i < found->size(); ++i)
            if (const auto entry =
                    check_.integer((*found)[i], {path, {}, i}, 0, layout.entry.mask()))
                list.entries.push_back(static_cast<std::uint32_t>(*entry));
        if (!counter || list.entries.size() != found->size())
            return;
        // The count must match exactly the number of entries that validEntries derives from the
        // counter.
        const std::size_t valid = layout.validEntries(*counter);
        if (list.entries.size() != valid) {
            check_.error(path, std::to_string(list.entries.size()) + " entries, but " +
                                   std::string(layout.counterName) + " " +
                                   std::to_string(*counter) + " makes " + std::to_string(valid) +
                                   " valid");
            return;
        }
        // Reached only with a counter and every entry valid, so a list is written whole or not at
        // all.
        writeList(content_.level, layout, list);
    }

    void readTextureSlots(const Json& slots) {
        // Texture slots take 16-bit values and door slots 8-bit values. Values that fail are
        // reported, and their slot is left unset.
        readSlots(slots, kTextureSlotsField, kTextureSlotCount, 0xFFFF,
                  [&](int slot, std::uint32_t value) {
                      content_.textureMap.setTextureSlot(slot, static_cast<std::uint16_t>(value));
                  });
    }

    void readDoorSlots(const Json& slots) {
        readSlots(slots, kDoorSlotsField, kDoorSlotCount, 0xFF, [&](int slot, std::uint32_t value) {
            content_.textureMap.setDoorSlot(slot, static_cast<std::uint8_t>(value));
        });
    }

    template <std::size_t Capacity>
    void readExtraBlock(const Json& value, std::string_view name,
                        ExtraBlockState<Capacity>& block) {
        const std::string path(name);
        // All three members are required. Any that is missing or wrong leaves that part of the
        // block as it was.
        if (!check_.members(value, path, {kCompressedField, kRoomSizeField, kBase64Field}))
            return;
        if (const auto compressed = value.find(kCompressedField); compressed != value.end()) {
            if (compressed->is_boolean())
                block.compressed = compressed->get<bool>();
            else
                check_.error(member(path, kCompressedField),
                             shown(*compressed) + " is not true or false");
        }
        // RoomSize takes any 32-bit signed value, negative ones included.
        if (const auto room = value.find(kRoomSizeField); room != value.end())
            if (const auto size = check_.integer(*room, {path, kRoomSizeField},
                                                 std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()))
                block.roomSize = static_cast<std::int32_t>(*size);
        const auto bytes = check_.base64(value, path);
        if (!bytes)
            return;
        // Data longer than Capacity is refused, and dataSize is not changed.
        if (bytes->size() > Capacity) {
            check_.error(member(path, kBase64Field),
                         countProblem(bytes->size(), Capacity, "bytes"));
            return;
        }
        // The data goes to the front of the buffer, and dataSize records its length.
        std::ranges::copy(*bytes, block.bytes.begin());
        block.dataSize = static_cast<std::int32_t>(bytes->size());
    }

    // Objects in use must be listed; links into free records are reported.
    void checkObjectUse() {
        // Runs only on text without errors. Index 0 is skipped, and a link of 0 counts as no link.
        const LevelBlock& level = content_.level;
        const ObjectSet inUse = objectsInUse(level);
        for (ObjectIndex index = 1; index < kObjectCount; ++index)
            if (inUse.test(index) && !listed_.test(index))
                check_.error(std::string(kObjectsField),
                             "object " + std::to_string(index) +
                                 " is in use (no free list names it) but not listed");
        const ObjectSet free = freeObjects(level);
        // The path is passed as a function, so its string is built only when a warning is actually
        // issued.
        const auto checkLink = [&](std::uint32_t target, const auto& path) {
            if (target != 0 && free.test(target))
                check_.warning(path(), "object " + std::to_string(target) + " is free");
        };
        const std::string tiles(kTilesField);
        // The path matches readTiles' layout: x = 3, y = 1 gives "tiles[1][3].FirstObject".
        for (std::size_t y = 0; y < kMapSize; ++y)
            for (std::size_t x = 0; x < kMapSize; ++x)
                checkLink(
                    level.tile(static_cast<int>(x), static_cast<int>(y), TileWord::FirstObject),
                    [&] { return member(element(element(tiles, y), x), "FirstObject"); });
        const std::string objects(kObjectsField);
        for (ObjectIndex index = 1; index < kObjectCount; ++index) {
            // Objects in use but not listed were reported above; only objects both listed and in
            // use have their links checked.
            if (!listed_.test(index) || !inUse.test(index))
                continue;
            // The inner lambda captures index by reference, so it may be called only within this
            // loop step; checkLink calls it there or not at all.
            const auto path = [&](std::string_view field) {
                return [&, field] { return member(element(objects, positions_[index]), field); };
            };
            checkLink(level.object(index, ObjectRecord::Next), path("Next"));
            // QuantityOrLink is taken as a link only when hasSubChain says so.
            if (level.hasSubChain(index))
                checkLink(level.object(index, ObjectRecord::QuantityOrLink),
                          path("QuantityOrLink"));
        }
    }

  private:
    // X and Y may be left out, but when given they must equal the tile's own position.
    void readTile(const Json& tile, const std::string& path, int x, int y) {
        if (!check_.members(tile, path, tileNames(),
                            {kTileXField, kTileYField, kTileTypeNameField}))
            return;
        for (const auto& [name, expected] : {std::pair{kTileXField, x}, std::pair{kTileYField, y}})
            if (const auto at = check_.field(tile, path, name, kMapSize - 1);
                at && static_cast<int>(*at) != expected)
                check_.error(member(path, name), std::to_string(*at) + ", but this tile has " +
                                                     std::string(name) + " " +
                                                     std::to_string(expected));
        const std::size_t offset = tileOffset(x, y);
        auto& bytes = content_.level.bytes();
        // Each named field that passes is written into the tile's word at tileOffset(x, y); fields
        // that fail leave their bits as they were.
        for (const NamedField& named : kTileFields)
            if (const auto value = check_.field(tile, path, named.name, named.field.mask()))
                writeField(bytes, offset, named.field, *value);
        if (const auto other = check_.field(tile, path, kOtherBitsName, 0xFFFFFFFF)) {
            // Other bits must lie within kTileOtherBitsMask. They are OR-ed in, so the named
            // fields written above are kept.
            if ((*other & ~kTileOtherBitsMask) != 0)
                check_.error(member(path, kOtherBitsName),
                             std::to_string(*other) +
                                 " sets bits that named fields hold (only bits 10 to 13 and 16 "
                                 "to 21 are other bits)");
            else
                writeField(bytes, offset, kTileWordField,
                           readField(bytes, offset, kTileWordField) | *other);
        }
    }

    // Number is read before anything else, because the object's kind decides which member names
    // are allowed.
    void readObject(const Json& object, const std::string& path, std::size_t position) {
        if (!object.is_object()) {
            check_.error(path, shown(object) + " is not an object");
            return;
        }
        const auto found = object.find(kObjectNumberField);
        if (found == object.end()) {
            check_.error(member(path, kObjectNumberField), "missing field");
            return;
        }
        const auto number = check_.integer(*found, {path, kObjectNumberField}, 0, kObjectCount - 1);
        if (!number)
            return;
        const auto index = static_cast<ObjectIndex>(*number);
        // A second listing of the same number is refused at that place, and the message names the
        // first.
        if (listed_.test(index)) {
            check_.error(path, "object " + std::to_string(index) + " is listed twice (also " +
                                   element(std::string(kObjectsField), positions_[index]) + ")");
            return;
        }
        listed_.set(index);
        positions_[index] = position;
        // The result is ignored: the value is known to be an object, and unknown or missing
        // members are reported while the fields present are still read.
        check_.members(object, path, objectNames(index), {kObjectNameField});

        LevelBlock& level = content_.level;
        const auto record = level.objectRecord(index);
        // Zeroing the record first makes any field not given 0. It also clears whatever the
        // unused-byte runs put in this record.
        std::ranges::fill(record, 0);
        for (const NamedField& named : objectFieldsOf(index))
            if (const auto value = check_.field(object, path, named.name, named.field.mask()))
                level.setObject(index, named.field, *value);
        // The mobile part is read after the named fields, so its bytes are OR-ed over them.
        if (isMobile(index))
            readOtherBytes(object, path, record.subspan(kMobilePartOffset));
    }

    void readOtherBytes(const Json& object, const std::string& path,
                        std::span<std::uint8_t> mobilePart) {
        const auto found = object.find(kOtherBytesName);
        if (found == object.end())
            return;
        const std::string place = member(path, kOtherBytesName);
        // A value that is not a string, or not valid hexadecimal, gives no bytes and falls into
        // the error below.
        const auto bytes =
            found->is_string() ? fromHex(found->get_ref<const std::string&>()) : std::nullopt;
        if (!bytes || bytes->size() != kMobilePartSize) {
            check_.error(place, shown(*found) + " is not 19 bytes in hexadecimal (38 digits)");
            return;
        }
        for (std::size_t i = 0; i < kMobilePartSize; ++i) {
            // Each byte may set only the bits its mask allows. The first offending byte stops the
            // loop, and its message counts from the start of the record, at kMobilePartOffset + i.
            if (((*bytes)[i] & ~kMobileOtherBytesMask[i]) != 0) {
                check_.error(place, "byte " + std::to_string(kMobilePartOffset + i) +
                                        " of the record sets bits that named fields hold");
                return;
            }
            mobilePart[i] |= (*bytes)[i];
        }
    }

    template <typename Store>
    void readSlots(const Json& slots, std::string_view name, int count, std::uint32_t max,
                   Store store) {
        const std::string path(name);
        // Slot lists must have exactly `count` items. A value out of range is reported, and its
        // slot is not stored.
        if (!check_.listOf(slots, path, static_cast<std::size_t>(count), "slots"))
            return;
        for (int slot = 0; slot < count; ++slot)
            if (const auto value =
                    check_.integer(slots[static_cast<std::size_t>(slot)],
                                   {path, {}, static_cast<std::size_t>(slot)}, 0, max))
                store(slot, static_cast<std::uint32_t>(*value));
    }

    Checker& check_;
    LevelContent& content_;
    ObjectSet listed_;
    std::array<std::size_t, kObjectCount> positions_{};
};

// nlohmann messages begin with "[json.exception.…] ". That prefix is cut, so "[json.exception.x]
// text" becomes "text"; any other message is kept as it is.
std::string withoutExceptionName(const std::string& what) {
    const std::size_t end = what.find("] ");
    return what.starts_with("[json.exception.") && end != std::string::npos ? what.substr(end + 2)
                                                                            : what;
}

} // namespace

LevelTextReading readLevelText(std::string_view text, bool strict) {
    Checker check(strict);
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) { // a syntax error, or a number beyond every type
        check.error("", "not valid JSON: " + withoutExceptionName(error.what()));
        return check.finish(nullptr);
    }
    // A root that is not an object leaves nothing to read. Unknown or missing root members are
    // reported, but reading goes on.
    if (!check.members(root, "", rootNames()))
        return check.finish(nullptr);
    // A missing format or version was already reported. A wrong one is reported, but the sections
    // are still checked.
    if (const auto format = root.find(kFormatField);
        format != root.end() && *format != Json(kFormatName))
        check.error(std::string(kFormatField),
                    shown(*format) + " is not \"" + std::string(kFormatName) + "\"");
    if (const auto version = root.find(kVersionField);
        version != root.end() && *version != Json(kFormatVersion))
        check.error(std::string(kVersionField), shown(*version) +
                                                    " is not a version this editor reads (" +
                                                    std::to_string(kFormatVersion) + ")");

    // The reader fills this content in place; it is handed out only if finish finds no errors.
    auto content = std::make_unique<LevelContent>();
    LevelTextReader reader(check, *content);
    // A section that is absent is skipped here, since members() already reported it missing.
    const auto section = [&](std::string_view name, auto read) {
        if (const auto found = root.find(name); found != root.end())
            read(*found);
    };
    section(kUnusedBytesField, [&](const Json& value) { reader.readUnusedBytes(value); });
    section(kTilesField, [&](const Json& value) { reader.readTiles(value); });
    section(kObjectsField, [&](const Json& value) { reader.readObjects(value); });
    // Lists take the whole root, because each list and its counter are separate root members.
    for (const ListLayout& layout : kListLayouts)
        reader.readList(root, layout);
    section(kTextureSlotsField, [&](const Json& value) { reader.readTextureSlots(value); });
    section(kDoorSlotsField, [&](const Json& value) { reader.readDoorSlots(value); });
    section(kExtraBlockAField, [&](const Json& value) {
        reader.readExtraBlock(value, kExtraBlockAField, content->extraA);
    });
    section(kExtraBlockBField, [&](const Json& value) {
        reader.readExtraBlock(value, kExtraBlockBField, content->extraB);
    });
    // After any error the content is dropped anyway. The use and link checks therefore run only on
    // a level that every section filled.
    if (!check.failed())
        reader.checkObjectUse();
    return check.finish(std::move(content));
}

} // namespace dm
