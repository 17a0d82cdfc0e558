#include "level_text_writer.h"

#include "byte_text.h"
#include "level_lists.h"
#include "level_text_format.h"
#include "named_fields.h"
#include "objects/object_names.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace dm {
namespace {

// The unused bytes are written in runs that bridge gaps of fewer zeros than this.
constexpr std::size_t kRunGap = 8;

class TextOut {
  public:
    explicit TextOut(std::string& text) : text_(text) {}

    void raw(std::string_view part) { text_ += part; }
    void number(std::int64_t value) {
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        text_.append(digits, end);
    }
    void string(std::string_view utf8) {
        text_ += nlohmann::json(utf8).dump(); // quoted and escaped
    }
    // `"key": ` after the separator of a member that is not the first.
    void key(std::string_view name, bool first) {
        if (!first)
            text_ += ", ";
        text_ += '"';
        text_ += name;
        text_ += "\": ";
    }
    template <typename Entries> void numberList(const Entries& entries) {
        text_ += '[';
        bool first = true;
        for (const auto entry : entries) {
            if (!first)
                text_ += ", ";
            number(static_cast<std::int64_t>(entry));
            first = false;
        }
        text_ += ']';
    }
    // A member of the outer object on a line of its own.
    void topKey(std::string_view name) {
        text_ += "  \"";
        text_ += name;
        text_ += "\": ";
    }
    // The lines of a list: each item by `writeItem(i)`, indented, separated by commas.
    template <typename WriteItem>
    void lines(std::size_t count, std::string_view indent, WriteItem writeItem) {
        if (count == 0) {
            text_ += "[]";
            return;
        }
        text_ += "[\n";
        for (std::size_t i = 0; i < count; ++i) {
            text_ += indent;
            writeItem(i);
            text_ += i + 1 < count ? ",\n" : "\n";
        }
        text_ += indent.substr(2);
        text_ += ']';
    }

  private:
    std::string& text_;
};

void writeTile(TextOut& out, const LevelBlock& level, int x, int y) {
    out.raw("{");
    out.key(kTileXField, true);
    out.number(x);
    out.key(kTileYField, false);
    out.number(y);
    for (const NamedField& named : kTileFields) {
        const std::uint32_t value = level.tile(x, y, named.field);
        out.key(named.name, false);
        out.number(value);
        if (named.name == kTileTypeFieldName && value < kTileTypeNames.size()) {
            out.key(kTileTypeNameField, false);
            out.string(kTileTypeNames[value]);
        }
    }
    out.key(kOtherBitsName, false);
    out.number(tileOtherBits(level, x, y));
    out.raw("}");
}

void writeObject(TextOut& out, const LevelBlock& level, ObjectIndex index, const NameLists& names) {
    out.raw("{");
    out.key(kObjectNumberField, true);
    out.number(index);
    out.key(kObjectNameField, false);
    out.string(latin1ToUtf8(objectNameLabel(level, index, names)));
    for (const NamedField& named : objectFieldsOf(index)) {
        out.key(named.name, false);
        out.number(level.object(index, named.field));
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
    std::string text;
    text.reserve(1 << 20);
    TextOut out(text);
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
    return text;
}

} // namespace dm
