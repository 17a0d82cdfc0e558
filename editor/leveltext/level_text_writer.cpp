#include "level_text_writer.h"

#include "byte_text.h"
#include "level_lists.h"
#include "level_text_format.h"
#include "named_fields.h"
#include "objects/object_names.h"
#include "level/tile_type_names.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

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

    std::size_t size() const { return end_; }
    // Writes again the text between two earlier positions.
    void repeat(std::size_t begin, std::size_t end) {
        char* at = room(end - begin); // before the source is taken: the text may move
        std::memcpy(at, text_.data() + begin, end - begin);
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

// `"name": `, after the separator of a member that is not the first.
std::string memberKey(std::string_view name, bool first = false) {
    return (first ? "\"" : ", \"") + std::string(name) + "\": ";
}

std::vector<std::string> memberKeys(std::span<const NamedField> fields) {
    std::vector<std::string> keys;
    for (const NamedField& named : fields)
        keys.push_back(memberKey(named.name));
    return keys;
}

// The constant pieces of a tile's line, made once: the level holds 4096 tiles.
struct TilePieces {
    std::string x = "{" + memberKey(kTileXField, true);
    std::string y = memberKey(kTileYField);
    std::vector<std::string> keys = memberKeys(kTileFields);
    std::array<std::string, 16> typeNames; // `, "TileTypeName": "Open"`; empty for 10 … 15
    std::string otherBits = memberKey(kOtherBitsName);

    TilePieces() {
        for (std::size_t type = 0; type < kTileTypeNames.size(); ++type)
            typeNames[type] =
                memberKey(kTileTypeNameField) + "\"" + std::string(kTileTypeNames[type]) + "\"";
    }
};

// Writes the tiles' lines. A tile whose word is the previous tile's gets the same text after its
// coordinates, copied rather than made again: most of a level is plain rock or floor.
class TileWriter {
  public:
    explicit TileWriter(TextOut& out) : out_(out) {}

    void write(const LevelBlock& level, int x, int y) {
        static const TilePieces pieces;
        out_.raw(pieces.x);
        out_.number(x);
        out_.raw(pieces.y);
        out_.number(y);
        // Every tile field lies in the one word: read it once.
        const std::uint32_t word = readField(level.bytes(), tileOffset(x, y), kTileWordField);
        if (last_ && last_->word == word) {
            out_.repeat(last_->begin, last_->end);
            return;
        }
        const std::size_t begin = out_.size();
        for (std::size_t i = 0; i < std::size(kTileFields); ++i) {
            const NamedField& named = kTileFields[i];
            const std::uint32_t value = (word >> named.field.firstBit) & named.field.mask();
            out_.raw(pieces.keys[i]);
            out_.number(value);
            if (named.name == kTileTypeFieldName)
                out_.raw(pieces.typeNames[value]);
        }
        out_.raw(pieces.otherBits);
        out_.number(word & kTileOtherBitsMask);
        out_.raw("}");
        last_ = Written{word, begin, out_.size()};
    }

  private:
    struct Written {
        std::uint32_t word;
        std::size_t begin; // the text after the coordinates, in the output
        std::size_t end;
    };

    TextOut& out_;
    std::optional<Written> last_;
};

void writeObject(TextOut& out, const LevelBlock& level, ObjectIndex index, const NameLists& names) {
    static const std::string number = "{" + memberKey(kObjectNumberField, true);
    static const std::string name = memberKey(kObjectNameField);
    static const std::vector<std::string> keys = memberKeys(kRecordFields);
    static const std::string otherBytes = memberKey(kOtherBytesName);
    out.raw(number);
    out.number(index);
    out.raw(name);
    out.string(latin1ToUtf8(objectNameLabel(level, index, names)));
    const std::span<const NamedField> fields = objectFieldsOf(index);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out.raw(keys[i]);
        out.number(readField(level.bytes(), objectOffset(index), fields[i].field));
    }
    if (isMobile(index)) {
        out.raw(otherBytes);
        out.string(toHex(mobileOtherBytes(level, index)));
    }
    out.raw("}");
}

template <std::size_t Capacity>
void writeExtraBlock(TextOut& out, const ExtraBlockState<Capacity>& block) {
    out.raw("{" + memberKey(kCompressedField, true));
    out.raw(block.compressed ? "true" : "false");
    out.raw(memberKey(kRoomSizeField));
    out.number(block.roomSize);
    out.raw(memberKey(kBase64Field));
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
    TileWriter tiles(out);
    out.lines(kMapSize, "    ", [&](std::size_t y) {
        out.lines(kMapSize, "      ", [&](std::size_t x) {
            tiles.write(level, static_cast<int>(x), static_cast<int>(y));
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
        out.raw("{" + memberKey(kOffsetField, true));
        out.number(static_cast<std::int64_t>(runs[i].offset));
        out.raw(memberKey(kBase64Field));
        out.string(toBase64(std::span(unused).subspan(runs[i].offset, runs[i].size)));
        out.raw("}");
    });
    out.raw("\n}\n");
    return out.finish();
}

} // namespace dm
