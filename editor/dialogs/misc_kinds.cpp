/*
 * Defines the ten misc kinds as one compile-time array built from small row helpers. Each row
 * pairs a caption and an input with the terms that read and store its value, and a toggle adds a
 * check rule. miscKinds wraps the array in a KindTable once, on the first call, and every caller
 * gets that same table.
 */
#include "misc_kinds.h"

namespace dm {
namespace {

using Rec = ObjectRecord;

// An empty line, then the creature kinds 65 … 127.
std::vector<std::string> creatures(const NameLists& names) {
    std::vector<std::string> lines{""};
    lines.insert(lines.end(), names.ObjectNames.begin() + 65, names.ObjectNames.begin() + 128);
    return lines;
}

// Sixteen fixed lines; the NameLists parameter is unused and only matches the shape of creatures,
// so both can serve as a row's line source.
std::vector<std::string> writingTypes(const NameLists&) {
    return {"Plaque",  "Plaque", "Ancient Rune", "Ancient Rune", "Sign",         "Sign",
            "Sign",    "Sign",   "Writing",      "Writing",      "Ancient Rune", "Ancient Rune",
            "Writing", "Runes",  "Runes",        "Writing"};
}

// The edit reads and stores the same field, so the number shown is the number stored.
constexpr KindRow edit(const char* caption, BitField shown) {
    return {caption, RowInput::Edit, nullptr, {ReadTerm{shown}}, {StoreTerm{shown}}};
}

constexpr KindRow creatureOf(const char* caption) {
    // The selected line is the Owner value itself: with creatures, Owner 0 is the empty line and
    // Owner 3 is object name 67.
    return {caption, RowInput::List, creatures, {ReadTerm{Rec::Owner}}, {StoreTerm{Rec::Owner}}};
}

// Books, scrolls, gravestones and writings: the text number with bit 9 of the field set.
constexpr KindRow textNumber(const char* caption) {
    return {caption,
            RowInput::Edit,
            nullptr,
            {ReadTerm{Rec::QuantityOrLink, 511}},
            {StoreTerm{Rec::QuantityOrLink, 1023, 0, 512}}};
}

// Takes the row by value and returns the changed copy, so the helpers can nest inside the
// constexpr table.
constexpr KindRow withToggle(KindRow row, RowToggle toggle, const char* caption, CheckRule rule) {
    row.toggle = toggle;
    row.toggleCaption = caption;
    row.toggleRule = rule;
    return row;
}

constexpr KindRow withCheckBox(KindRow row, const char* caption, CheckRule rule) {
    return withToggle(row, RowToggle::CheckBox, caption, rule);
}

constexpr KindRow withRadioButton(KindRow row, const char* caption, CheckRule rule = {}) {
    return withToggle(row, RowToggle::RadioButton, caption, rule);
}

constexpr CheckRule kLocked{Rec::Unk1Flag, Rec::Unk1Flag, 1, 0};
constexpr CheckRule kUseOnce{Rec::Unk2Flag, Rec::Unk2Flag, 0, 1};
// "Tombstone" is flag 0x02; storing either button clears flags 0x04 … 0x40 as well.
constexpr CheckRule kTombstone{Rec::Unk1Flag, RecordBits::FlagBits1to6, 1, 0};
// Ties the check box to ids 367 and 366, the two ids the Special Tmap Object kind recognises.
constexpr CheckRule kCollision{Rec::ItemId, Rec::ItemId, 367, 366};

// One line per kind: line, recognised ids, default id and flags, quantity reset, change rule.
// clang-format off
constexpr std::array<DialogKind, kMiscKindCount> kMiscKinds{{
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
      withRadioButton(KindRow{}, "Tombstone", kTombstone)}},
    {"Some writing", 358, 358, 358, 0x80, false, KindChange::UnlessDefaultId,
     {KindRow{"Type:",
              RowInput::List,
              writingTypes,
              {ReadTerm{RecordBits::FlagBits1to4}},
              {StoreTerm{RecordBits::FlagBits1to6, 15}}},
      textNumber("Writing Nr:")}},
    {"Special Tmap Object", 366, 367, 366, 0x00, true, KindChange::OutsideRange,
     {withCheckBox(edit("Texture:", Rec::Owner), "Collision Detection", kCollision)}},
}};
// clang-format on

} // namespace

// A function-local static, built on the first call and shared by every dialog that asks for it.
const KindTable& miscKinds() {
    static const KindTable table{kMiscKinds, 2, true};
    return table;
}

} // namespace dm
