#include "trap_kinds.h"

#include "level/tile_type_names.h"

namespace dm {
namespace {

using Rec = ObjectRecord;
using Rows = std::array<KindRow, kMaxKindRows>;

std::vector<std::string> directions(const NameLists&) {
    return {"North", "North East", "East", "South East",
            "South", "South West", "West", "North West"};
}

std::vector<std::string> objectNames(const NameLists& names) {
    return {names.ObjectNames.begin(), names.ObjectNames.end()};
}

std::vector<std::string> tileTypes(const NameLists&) {
    return {kTileTypeNames.begin(), kTileTypeNames.end()};
}

std::vector<std::string> operations(const NameLists&) {
    return {"Add", "Sub", "Set", "And", "Or", "Xor", "Shl"};
}

// Four compass points, stored as even headings.
std::vector<std::string> sides(const NameLists&) {
    return {"North", "East", "South", "West"};
}

constexpr KindRow edit(const char* caption, ReadRule read, StoreRule store) {
    return {caption, RowInput::Edit, nullptr, read, store};
}

constexpr KindRow list(const char* caption, ListLines lines, ReadRule read, StoreRule store) {
    return {caption, RowInput::List, lines, read, store};
}

// A row showing one field as it is and storing the value cut to the field's width.
constexpr KindRow field(const char* caption, BitField shown) {
    return edit(caption, {ReadTerm{shown}}, {StoreTerm{shown}});
}

constexpr KindRow listField(const char* caption, ListLines lines, BitField shown) {
    return list(caption, lines, {ReadTerm{shown}}, {StoreTerm{shown}});
}

// A number spread over Quality (bits 9–14), Owner (bits 3–8) and PosY (bits 0–2).
constexpr KindRow wideValue(const char* caption) {
    return edit(caption,
                {ReadTerm{Rec::Quality, kAllBits, 9}, ReadTerm{Rec::Owner, kAllBits, 3},
                 ReadTerm{Rec::PosY}},
                {StoreTerm{Rec::Quality, 0x7E00, -9}, StoreTerm{Rec::Owner, 0x1F8, -3},
                 StoreTerm{Rec::PosY}});
}

// Two values in Quality and Owner, the commonest pair.
constexpr Rows qualityOwner(const char* first, const char* second) {
    return {field(first, Rec::Quality), field(second, Rec::Owner)};
}

constexpr Rows qualityOnly(const char* caption) {
    return {field(caption, Rec::Quality)};
}

// Every kind is its own id, set always by OK; its flags only on a change of kind. The ids are
// filled in by position below.
constexpr DialogKind kind(Rows rows, DefaultFlags flags) {
    return {nullptr, 0, 0, 0, flags, false, KindChange::AlwaysId, rows};
}

constexpr DialogKind noFields(DefaultFlags flags) {
    return kind({}, flags);
}

constexpr DialogKind trigger(DefaultFlags flags) {
    return kind(qualityOwner("Target X-pos:", "Target Y-pos:"), flags);
}

constexpr DefaultFlags kKeep = std::nullopt;

// "Poison" shows checked for any owner but 0 and stores 1.
constexpr KindRow withPoison(KindRow row) {
    row.toggle = RowToggle::CheckBox;
    row.toggleCaption = "Poison";
    row.toggleRule = {Rec::Owner, Rec::Owner, 1, 0, true};
    return row;
}

constexpr std::array<DialogKind, kTrapKindCount>
withTrapIds(std::array<DialogKind, kTrapKindCount> kinds) {
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const auto id = kFirstTrapId + static_cast<std::uint32_t>(k);
        kinds[k].firstId = kinds[k].lastId = kinds[k].defaultId = id;
    }
    return kinds;
}

constexpr std::array<DialogKind, kTrapKindCount> kTrapKinds = withTrapIds({{
    // 0
    kind({withPoison(field("Hit Points (0-63):", Rec::Quality))}, 0x62),
    kind({field("Level:", Rec::Height), field("X-pos:", Rec::Quality), field("Y-pos:", Rec::Owner)},
         0x62),
    // 2: the object's item id lies in Owner (bits 0–4) and Quality (bits 5–8)
    kind({listField("Direction:", directions, Rec::Heading),
          list("Object:", objectNames, {ReadTerm{Rec::Quality, kAllBits, 5}, ReadTerm{Rec::Owner}},
               {StoreTerm{Rec::Owner, 31}, StoreTerm{Rec::Quality, 0x1E0, -5}}),
          field("Heigth:", Rec::Height), field("X-pos:", Rec::PosX), field("Y-pos:", Rec::PosY)},
         0x64),
    kind(qualityOwner("Value 1:", "Value 2:"), 0xE0),
    kind(qualityOnly("Effect Nr (0-63):"), 0x64),
    // 5: tile type index = Heading·2 + Quality bit 0; the floor texture in Quality bits 1–5
    kind({list("TileType:", tileTypes,
               {ReadTerm{Rec::Heading, kAllBits, 1}, ReadTerm{Rec::Quality, 1}},
               {StoreTerm{RecordBits::QualityBit0}, StoreTerm{Rec::Heading, kAllBits, -1}}),
          edit("Floor Texture:", {ReadTerm{Rec::Quality, kAllBits, -1}},
               {StoreTerm{RecordBits::QualityBits1to5}}),
          field("Wall Texture:", Rec::Owner),
          edit("Height:", {ReadTerm{Rec::Height, kAllBits, -3}}, {StoreTerm{Rec::Height, 15, 3}}),
          field("X-Size:", Rec::PosX), field("Y-Size:", Rec::PosY)},
         0x62),
    kind(qualityOwner("Value1 (0-63):", "Value2 (0-63):"), 0x62),
    kind(qualityOnly("Value:"), 0x62),
    kind(qualityOnly("Value:"), 0x62),
    noFields(0x62),
    // 10
    noFields(0x62),
    kind(qualityOwner("Object X-pos:", "Object Y-pos:"), 0xE2),
    // 12: an item id of up to 11 bits, Owner and Quality sharing bit 5; Height bit 0 marks it
    kind({edit("Item Id:", {ReadTerm{Rec::Quality, kAllBits, 5}, ReadTerm{Rec::Owner}},
               {StoreTerm{Rec::Quality, 0x7E0, -5}, StoreTerm{Rec::Owner},
                StoreTerm{RecordBits::HeightBit0, 0, 0, 1}})},
         0xE2),
    kind({listField("Operation:", operations, Rec::Heading), wideValue("Value:"),
          field("Variable:", Rec::Height), field("Mode:", Rec::PosX)},
         0x62),
    kind({wideValue("Value:"), field("Start Variable:", Rec::Height),
          field("Nr of Variables:", Rec::Heading), field("Mode:", Rec::PosX)},
         0x62),
    noFields(0x62),
    // 16: a string number in Owner (bits 0–4) and Quality (bits 5–8)
    kind(
        {edit("String Nr (0-511):", {ReadTerm{Rec::Quality, kAllBits, 5}, ReadTerm{Rec::Owner, 31}},
              {StoreTerm{Rec::Owner, 31}, StoreTerm{Rec::Quality, 0x1E0, -5}})},
        0x60),
    kind(qualityOwner("Value 1:", "Value 2:"), 0x62),
    kind(qualityOnly("Velocity:"), 0x62),
    noFields(0x62),
    // 20
    noFields(0x60),
    noFields(0xE2),
    noFields(0x62),
    // 23: a height of six bits in PosY (bits 3–5) and PosX (bits 0–2)
    kind({edit("Height:", {ReadTerm{Rec::PosY, kAllBits, 3}, ReadTerm{Rec::PosX}},
               {StoreTerm{Rec::PosX}, StoreTerm{Rec::PosY, 0x38, -3}}),
          field("Floor Texture:", Rec::Owner)},
         0x62),
    // 24: one of four directions in Heading bits 1–2
    kind({list("Direction:", sides, {ReadTerm{Rec::Heading, kAllBits, -1}},
               {StoreTerm{Rec::Heading, kAllBits, 1}}),
          field("Length:", Rec::Quality), field("Height:", Rec::Height),
          field("Texture (16-31):", Rec::Owner)},
         0x62),
    noFields(kKeep),
    noFields(kKeep),
    noFields(kKeep),
    noFields(kKeep),
    noFields(kKeep),
    // 30
    noFields(0x00),
    noFields(0x00),
    trigger(0xEC),
    trigger(0xEC),
    trigger(0xEC),
    trigger(0xFE),
    trigger(0xFE),
    trigger(0xFE),
    trigger(0xEC),
    trigger(0xEC),
    // 40
    trigger(0xFC),
    trigger(0xFE),
    trigger(0xEC),
    trigger(0xFC),
    trigger(0xEE),
    trigger(kKeep),
    trigger(kKeep),
    trigger(kKeep),
    trigger(0xEC),
    trigger(0xEC),
    // 50
    trigger(0xEC),
    trigger(0xFE),
    trigger(0xFE),
    trigger(0xFE),
    trigger(0xEC),
    trigger(0xEC),
    trigger(0xFC),
    trigger(0xFE),
    trigger(0xEC),
    trigger(0xFC),
    // 60
    trigger(0xEE),
    trigger(kKeep),
    trigger(kKeep),
    trigger(kKeep),
}});

} // namespace

const KindTable& trapKinds() {
    static const KindTable table{kTrapKinds, kMaxKindRows, false};
    return table;
}

} // namespace dm
