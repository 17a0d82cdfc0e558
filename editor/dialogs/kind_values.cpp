/*
 * Converts between a record and a kind's rows. readKind reads each row's value and toggle through
 * its rules. storeKind rebuilds the values from the record and overlays the user's entry. Only
 * when every edit parses does it change the kind, then write values, then toggles.
 */
#include "kind_values.h"

#include "common/whole_number_text.h"

namespace dm {
namespace {

bool hasToggleRule(const KindRow& row) {
    // A toggle whose store rule has zero bits has no rule of its own; for radio buttons, that
    // marks the partner.
    return row.toggle != RowToggle::None && row.toggleRule.store.bitCount > 0;
}

bool isRadioButton(const KindRow& row, bool withRule) {
    return row.toggle == RowToggle::RadioButton && hasToggleRule(row) == withRule;
}

void setDefaults(const DialogKind& kind, std::span<std::uint8_t> record, bool flags) {
    writeField(record, 0, ObjectRecord::ItemId, kind.defaultId);
    if (!flags)
        return;
    if (kind.defaultFlags)
        setFlagsByte(record, *kind.defaultFlags);
    if (kind.resetsQuantity)
        writeField(record, 0, ObjectRecord::QuantityOrLink, 0);
}

void changeKind(const DialogKind& kind, std::span<std::uint8_t> record, std::uint32_t openingId) {
    const bool otherId = openingId != kind.defaultId;
    switch (kind.change) {
    case KindChange::OutsideRange:
        // An opening id inside firstId … lastId leaves the record untouched.
        if (openingId < kind.firstId || openingId > kind.lastId)
            setDefaults(kind, record, true);
        return;
    case KindChange::AlwaysId:
        // For example, with default id 5: opening id 5 rewrites only the id; opening id 6 also
        // sets default flags and may reset QuantityOrLink.
        setDefaults(kind, record, otherId);
        return;
    case KindChange::UnlessDefaultId:
        if (otherId)
            setDefaults(kind, record, true);
        return;
    }
}

// Takes the number of every edit and the chosen line of every list into `values`. Returns the
// first text that is not a whole number.
std::optional<std::string> takeEntry(const DialogKind& kind, const KindEntry& entry,
                                     std::array<std::int32_t, kMaxKindRows>& values) {
    for (std::size_t row = 0; row < kMaxKindRows; ++row) {
        switch (kind.rows[row].input) {
        case RowInput::None:
            break;
        case RowInput::Edit: {
            const std::optional<std::int32_t> number = parseWholeNumber(entry.texts[row]);
            if (!number)
                return entry.texts[row];
            values[row] = *number;
            break;
        }
        case RowInput::List:
            // A list with no chosen line (-1) keeps the value read from the record.
            if (entry.lines[row] >= 0)
                values[row] = entry.lines[row];
            break;
        }
    }
    return std::nullopt;
}

} // namespace

KindShown readKind(const DialogKind& kind, std::span<const std::uint8_t> record) {
    KindShown shown;
    bool ruledRadioButtonChecked = false;
    for (std::size_t row = 0; row < kMaxKindRows; ++row) {
        const KindRow& rowRule = kind.rows[row];
        if (rowRule.input != RowInput::None)
            shown.values[row] = readValue(rowRule.read, record);
        if (hasToggleRule(rowRule))
            shown.toggles[row] = isChecked(rowRule.toggleRule, record);
        if (isRadioButton(rowRule, true))
            ruledRadioButtonChecked = shown.toggles[row];
    }
    // A radio button without a rule is the opposite of its partner.
    for (std::size_t row = 0; row < kMaxKindRows; ++row)
        if (isRadioButton(kind.rows[row], false))
            shown.toggles[row] = !ruledRadioButtonChecked;
    return shown;
}

std::optional<std::string> storeKind(const KindTable& table, std::span<std::uint8_t> record,
                                     std::optional<int> kind, std::uint32_t openingId,
                                     const KindEntry& entry) {
    if (!kind)
        return std::nullopt;
    const DialogKind& rule = table.kinds[static_cast<std::size_t>(*kind)];
    // Starting from the record's own values means rows the entry leaves unset, such as lists with
    // no line, are written back as they were read.
    std::array<std::int32_t, kMaxKindRows> values = readKind(rule, record).values;
    if (auto refused = takeEntry(rule, entry, values))
        return refused;

    // The kind changes before the rows are written, so row values override any defaults
    // setDefaults put in the same fields.
    changeKind(rule, record, openingId);
    for (std::size_t row = 0; row < kMaxKindRows; ++row)
        if (rule.rows[row].input != RowInput::None)
            storeValue(rule.rows[row].store, record, values[row]);
    for (std::size_t row = 0; row < kMaxKindRows; ++row)
        if (hasToggleRule(rule.rows[row]))
            storeCheck(rule.rows[row].toggleRule, record, entry.toggles[row]);
    return std::nullopt;
}

} // namespace dm
