#include "level_text_writer.h"

#include "byte_text.h"
#include "level_lists.h"
#include "level_text_format.h"
#include "named_fields.h"
#include "objects/object_names.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace dm {
namespace {

// The unused bytes are written in runs that bridge gaps of fewer zeros than this.
constexpr std::size_t kRunGap = 8;

// The text as it grows: a buffer written at a cursor, cheaper than appending to a string for the
// many small pieces of a level.
class TextOut {
  public:
    void raw(std::string_view part) { std::memcpy(room(part.size()), part.data(), part.size()); }
    void number(std::int64_t value) {
        constexpr std::size_t kLongest = 20; // -9223372036854775808
        char* at = room(kLongest);
        end_ = static_cast<std::size_t>(std::to_chars(at, at + kLongest, value).ptr - text_.data());
    }
    void string(std::string_view utf8) {
        const bool plain = std::ranges::all_of(
            utf8, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
        if (!plain) {
            raw(nlohmann::json(utf8).dump()); // quoted and escaped
            return;
        }
        raw("\"");
        raw(utf8);
        raw("\"");
    }
    // `"key": ` after the separator of a member that is not the first.
    void key(std::string_view name, bool first) {
        raw(first ? "\"" : ", \"");
        raw(name);
        raw("\": ");
    }
    template <typename Entries> void numberList(const Entries& entries) {
        raw("[");
        bool first = true;
        for (const auto entry : entries) {
            if (!first)
                raw(", ");
            number(static_cast<std::int64_t>(entry));
            first = false;
        }
        raw("]");
    }
    // A member of the outer object on a line of its own.
    void topKey(std::string_view name) {
        raw("  \"");
        raw(name);
        raw("\": ");
    }
    // The lines of a list: each item by `writeItem(i)`, indented, separated by commas.
    template <typename WriteItem>
    void lines(std::size_t count, std::string_view indent, WriteItem writeItem) {
        if (count == 0) {
            raw("[]");
            return;
        }
        raw("[\n");
        for (std::size_t i = 0; i < count; ++i) {
            raw(indent);
            writeItem(i);
            raw(i + 1 < count ? ",\n" : "\n");
        }
        raw(indent.substr(2));
        raw("]");
    }

    std::string finish() {
        text_.resize(end_);
        return std::move(text_);
    }

  private:
    // `size` bytes at the cursor, which moves behind them.
    char* room(std::size_t size) {
        if (end_ + size > text_.size())
            text_.resize(std::max(2 * text_.size(), end_ + size));
        char* at = text_.data() + end_;
        end_ += size;
        return at;
    }

    std::string text_ = std::string(std::size_t{3} << 19, '\0'); // a full level: about 1.1 MB
    std::size_t end_ = 0;
};

// `, "Name": ` for each of `fields`, made once.
std::vector<std::string> memberKeys(std::span<const NamedField> fields) {
    std::vector<std::string> keys;
    for (const NamedField& named : fields)
        keys.push_back(", \"" + std::string(named.name) + "\": ");
    return keys;
}

void writeTile(TextOut& out, const LevelBlock& level, int x, int y) {
    out.raw("{");
    out.key(kTileXField, true);
    out.number(x);
    out.key(kTileYField, false);
    out.number(y);
    static const std::vector<std::string> keys = memberKeys(kTileFields);
    // Every tile field lies in the one word: read it once.
    const std::uint32_t word = readField(level.bytes(), tileOffset(x, y), kTileWordField);
    for (std::size_t i = 0; i < std::size(kTileFields); ++i) {
        const NamedField& named = kTileFields[i];
        const std::uint32_t value = (word >> named.field.firstBit) & named.field.mask();
        out.raw(keys[i]);
        out.number(value);
        if (named.name == kTileTypeFieldName && value < kTileTypeNames.size()) {
            out.key(kTileTypeNameField, false);
            out.string(kTileTypeNames[value]);
        }
    }
    out.key(kOtherBitsName, false);
    out.number(word & kTileOtherBitsMask);
    out.raw("}");
}

void writeObject(TextOut& out, const LevelBlock& level, ObjectIndex index, const NameLists& names) {
    out.raw("{");
    out.key(kObjectNumberField, true);
    out.number(index);
    out.key(kObjectNameField, false);
    out.string(latin1ToUtf8(objectNameLabel(level, index, names)));
    static const std::vector<std::string> keys = memberKeys(kRecordFields);
    const std::span<const NamedField> fields = objectFieldsOf(index);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out.raw(keys[i]);
        out.number(readField(level.bytes(), objectOffset(index), fields[i].field));
    }
    if (isMobile(index)) {
        out.key(kOtherBytesName, false);
        out.string(toHex(mobileOtherBytes(level, index)));
    }
    out.raw("}");
}

template <std::size_t Capacity>
void writeExtraBlock(TextOut& out, const ExtraBlockState<Capacity>& block) {
    out.raw("{");
    out.key(kCompressedField, true);
    out.raw(block.compressed ? "true" : "false");
    out.key(kRoomSizeField, false);
    out.number(block.roomSize);
    out.key(kBase64Field, false);
    out.string(toBase64(storedData(block)));
    out.raw("}");
}

} // namespace

std::string writeLevelText(const LevelContent& content, const NameLists& names,
                           LevelTextOptions options) {
    const LevelBlock& level = content.level;
    TextOut out;
    out.raw("{\n");
    out.topKey(kFormatField);
    out.string(kFormatName);
    out.raw(",\n");
    out.topKey(kVersionField);
    out.number(kFormatVersion);
    out.raw(",\n");

    out.topKey(kTilesField);
    out.lines(kMapSize, "    ", [&](std::size_t y) {
        out.lines(kMapSize, "      ", [&](std::size_t x) {
            writeTile(out, level, static_cast<int>(x), static_cast<int>(y));
        });
    });
    out.raw(",\n");

    ObjectSet listed;
    if (options.allObjects)
        listed.set();
    else
        listed = objectsInUse(level);
    std::vector<ObjectIndex> numbers;
    numbers.reserve(listed.count());
    for (ObjectIndex index = 0; index < kObjectCount; ++index)
        if (listed.test(index))
            numbers.push_back(index);
    out.topKey(kObjectsField);
    out.lines(numbers.size(), "    ",
              [&](std::size_t i) { writeObject(out, level, numbers[i], names); });
    out.raw(",\n");

    for (const ListLayout& layout : kListLayouts) {
        const ListContent list = readList(level, layout);
        out.topKey(layout.counterName);
        out.number(list.counter);
        out.raw(",\n");
        out.topKey(layout.listName);
        out.numberList(list.entries);
        out.raw(",\n");
    }

    std::array<std::uint16_t, kTextureSlotCount> textures{};
    for (int slot = 0; slot < kTextureSlotCount; ++slot)
        textures[static_cast<std::size_t>(slot)] = content.textureMap.textureSlot(slot);
    std::array<std::uint8_t, kDoorSlotCount> doors{};
    for (int slot = 0; slot < kDoorSlotCount; ++slot)
        doors[static_cast<std::size_t>(slot)] = content.textureMap.doorSlot(slot);
    out.topKey(kTextureSlotsField);
    out.numberList(textures);
    out.raw(",\n");
    out.topKey(kDoorSlotsField);
    out.numberList(doors);
    out.raw(",\n");
    out.topKey(kExtraBlockAField);
    writeExtraBlock(out, content.extraA);
    out.raw(",\n");
    out.topKey(kExtraBlockBField);
    writeExtraBlock(out, content.extraB);
    out.raw(",\n");

    const std::vector<std::uint8_t> unused = unusedBytes(level, listed);
    const std::vector<ByteRun> runs = nonZeroRuns(unused, kRunGap);
    out.topKey(kUnusedBytesField);
    out.lines(runs.size(), "    ", [&](std::size_t i) {
        out.raw("{");
        out.key(kOffsetField, true);
        out.number(static_cast<std::int64_t>(runs[i].offset));
        out.key(kBase64Field, false);
        out.string(toBase64(std::span(unused).subspan(runs[i].offset, runs[i].size)));
        out.raw("}");
    });
    out.raw("\n}\n");
    return out.finish();
}

} // namespace dm
