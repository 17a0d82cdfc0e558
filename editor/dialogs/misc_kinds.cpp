#include "misc_kinds.h"

namespace dm {
namespace {

using Rec = ObjectRecord;

constexpr MiscRow edit(const char* caption, BitField shown) {
    return {caption, MiscInput::Edit, {ReadTerm{shown}}, {StoreTerm{shown}}};
}

constexpr MiscRow creatureOf(const char* caption) {
    return {caption, MiscInput::CreatureList, {ReadTerm{Rec::Owner}}, {StoreTerm{Rec::Owner}}};
}

// Books, scrolls, gravestones and writings: the text number with bit 9 of the field set.
constexpr MiscRow textNumber(const char* caption) {
    return {caption,
            MiscInput::Edit,
            {ReadTerm{Rec::QuantityOrLink, 511}},
            {StoreTerm{Rec::QuantityOrLink, 1023, 0, 512}}};
}

constexpr MiscRow withCheckBox(MiscRow row, const char* caption, CheckRule rule) {
    row.toggle = MiscToggle::CheckBox;
    row.toggleCaption = caption;
    row.toggleRule = rule;
    return row;
}

constexpr MiscRow withRadioButton(MiscRow row, const char* caption, CheckRule rule = {}) {
    row.toggle = MiscToggle::RadioButton;
    row.toggleCaption = caption;
    row.toggleRule = rule;
    return row;
}

constexpr CheckRule kLocked{Rec::Unk1Flag, Rec::Unk1Flag, 1, 0};
constexpr CheckRule kUseOnce{Rec::Unk2Flag, Rec::Unk2Flag, 0, 1};
// "Tombstone" is flag 0x02; storing either button clears flags 0x04 … 0x40 as well.
constexpr CheckRule kTombstone{Rec::Unk1Flag, RecordBits::FlagBits1to6, 1, 0};
constexpr CheckRule kCollision{Rec::ItemId, Rec::ItemId, 367, 366};

// One line per kind: line, recognised ids, default id and flags, quantity reset, change rule.
// clang-format off
const std::array<MiscKind, kMiscKindCount> kMiscKinds{{
    {"Skull", 194, 195, 194, 0x80, true, KindChange::OutsideRange, {creatureOf("Skull of:")}},
    {"Bone/Bones", 196, 198, 196, 0x80, true, KindChange::OutsideRange,
     {creatureOf("Bone(s) of:")}},
    {"Key", 258, 270, 258, 0x00, true, KindChange::OutsideRange,
     {edit("Key ID (1-63):", Rec::Owner)}},
    {"Lock", 271, 271, 271, 0xC0, false, KindChange::AlwaysId,
     {withCheckBox(edit("Lock ID (0-63):", Rec::QuantityOrLink), "Locked", kLocked),
      withCheckBox(edit("Lock Quality (0-127):", Rec::Height), "Use Once", kUseOnce)}},
    {"Spell", 288, 288, 288, 0x10, false, KindChange::AlwaysId,
     {edit("Nr Of Charges:", Rec::Quality)}},
    {"Book", 304, 307, 304, 0x80, false, KindChange::OutsideRange, {textNumber("Book Nr:")}},
    {"Scroll", 308, 311, 308, 0x80, false, KindChange::OutsideRange, {textNumber("Scroll Nr:")}},
    {"Gravestone", 357, 357, 357, 0x80, false, KindChange::UnlessDefaultId,
     {withRadioButton(textNumber("Gravestone Nr:"), "Gravestone"),
      withRadioButton(MiscRow{}, "Tombstone", kTombstone)}},
    {"Some writing", 358, 358, 358, 0x80, false, KindChange::UnlessDefaultId,
     {MiscRow{"Type:",
              MiscInput::WritingTypes,
              {ReadTerm{RecordBits::FlagBits1to4}},
              {StoreTerm{RecordBits::FlagBits1to6, 15}}},
      textNumber("Writing Nr:")}},
    {"Special Tmap Object", 366, 367, 366, 0x00, true, KindChange::OutsideRange,
     {withCheckBox(edit("Texture:", Rec::Owner), "Collision Detection", kCollision)}},
}};
// clang-format on

} // namespace

const MiscKind& miscKind(int kind) {
    return kMiscKinds.at(static_cast<std::size_t>(kind));
}

std::optional<int> miscKindOfId(std::uint32_t itemId) {
    for (std::size_t k = 0; k < kMiscKinds.size(); ++k)
        if (itemId >= kMiscKinds[k].firstId && itemId <= kMiscKinds[k].lastId)
            return static_cast<int>(k);
    return std::nullopt;
}

std::vector<std::string> miscKindLines() {
    std::vector<std::string> lines;
    for (const MiscKind& kind : kMiscKinds)
        lines.emplace_back(kind.line);
    return lines;
}

std::vector<std::string> miscListLines(MiscInput input, const NameLists& names) {
    switch (input) {
    case MiscInput::None:
    case MiscInput::Edit:
        return {};
    case MiscInput::CreatureList: {
        std::vector<std::string> lines{""};
        lines.insert(lines.end(), names.ObjectNames.begin() + 65, names.ObjectNames.begin() + 128);
        return lines;
    }
    case MiscInput::WritingTypes:
        return {"Plaque",  "Plaque", "Ancient Rune", "Ancient Rune", "Sign",         "Sign",
                "Sign",    "Sign",   "Writing",      "Writing",      "Ancient Rune", "Ancient Rune",
                "Writing", "Runes",  "Runes",        "Writing"};
    }
    return {};
}

} // namespace dm
