/*
 * Reads and stores a misc kind's rows. storeMisc reads the record first, so untouched lists keep
 * their values. It then checks every edit text, and only when all pass does it change the kind,
 * store the row values and set the toggles last.
 */
#include "misc_values.h"

namespace dm {
namespace {

bool hasRule(const MiscRow& row) {
    return row.toggle != MiscToggle::None && row.toggleRule.store.bitCount > 0;
}

// With `flags` false, only the item id is written; the flags byte and quantity stay.
void setDefaults(const MiscKind& kind, std::span<std::uint8_t> record, bool flags) {
    writeField(record, 0, ObjectRecord::ItemId, kind.defaultId);
    if (!flags)
        return;
    setFlagsByte(record, kind.defaultFlags);
    if (kind.resetsQuantity)
        writeField(record, 0, ObjectRecord::QuantityOrLink, 0);
}

void changeKind(const MiscKind& kind, std::span<std::uint8_t> record, std::uint32_t openingId) {
    const bool otherId = openingId != kind.defaultId;
    switch (kind.change) {
    // For a kind recognising 258–270, an opening id of 265 leaves the record alone, while 300 gets
    // the default id and flags.
    case KindChange::OutsideRange:
        if (openingId < kind.firstId || openingId > kind.lastId)
            setDefaults(kind, record, true);
        return;
    // The id is always written; flags and quantity are written only when the object had another
    // id.
    case KindChange::AlwaysId:
        setDefaults(kind, record, otherId);
        return;
    case KindChange::UnlessDefaultId:
        if (otherId)
            setDefaults(kind, record, true);
        return;
    }
}

} // namespace

MiscShown readMisc(int kind, std::span<const std::uint8_t> record) {
    const MiscKind& rule = miscKind(kind);
    MiscShown shown;
    for (std::size_t row = 0; row < rule.rows.size(); ++row) {
        if (rule.rows[row].input != MiscInput::None)
            shown.values[row] = readValue(rule.rows[row].read, record);
        if (hasRule(rule.rows[row]))
            shown.toggles[row] = isChecked(rule.rows[row].toggleRule, record);
    }
    // A radio button without a rule is the opposite of its partner.
    for (std::size_t row = 0; row < rule.rows.size(); ++row)
        if (rule.rows[row].toggle == MiscToggle::RadioButton && !hasRule(rule.rows[row]))
            shown.toggles[row] = !shown.toggles[1 - row];
    return shown;
}

std::optional<std::string> storeMisc(std::span<std::uint8_t> record, std::optional<int> kind,
                                     std::uint32_t openingId, const MiscEntry& entry) {
    if (!kind)
        return std::nullopt;
    const MiscKind& rule = miscKind(*kind);
    const MiscShown shown = readMisc(*kind, record);

    std::array<std::optional<std::string>, kMiscRowCount> texts;
    // A list row left at line −1 keeps the value read from the record.
    std::array<std::int32_t, kMiscRowCount> values = shown.values;
    for (std::size_t row = 0; row < rule.rows.size(); ++row) {
        if (rule.rows[row].input == MiscInput::Edit)
            texts[row] = entry.texts[row];
        else if (rule.rows[row].input != MiscInput::None && entry.lines[row] >= 0)
            values[row] = entry.lines[row];
    }
    // Returns before changeKind, so a refused text leaves the record untouched.
    if (auto refused = parseTexts(texts, values))
        return refused;

    // The kind change comes first, so the row values overwrite its defaults: a reset quantity then
    // receives the text number.
    changeKind(rule, record, openingId);
    for (std::size_t row = 0; row < rule.rows.size(); ++row)
        if (rule.rows[row].input != MiscInput::None)
            storeValue(rule.rows[row].store, record, values[row]);
    // Toggles come last, so a check rule on the item id overrides the default id written by the
    // kind change.
    for (std::size_t row = 0; row < rule.rows.size(); ++row)
        if (hasRule(rule.rows[row]))
            storeCheck(rule.rows[row].toggleRule, record, entry.toggles[row]);
    return std::nullopt;
}

} // namespace dm
