/*
 * Converts between an object record and the values the Triggers/Traps dialog shows, using the row
 * rules of each kind. readTrap reads every row that has a caption, plus the check box. storeTrap
 * starts from those read values and overrides them with the chosen list lines and the parsed edit
 * texts. Only after every text parses does it write the id, the rows, the check and, on a change
 * of kind, the default flags.
 */
#include "trap_values.h"

namespace dm {

TrapShown readTrap(int kind, std::span<const std::uint8_t> record) {
    const TrapKind& rule = trapKind(kind);
    TrapShown shown;
    for (std::size_t row = 0; row < rule.rows.size(); ++row)
        if (rule.rows[row].caption)
            shown.values[row] = readValue(rule.rows[row].read, record);
    if (rule.checkCaption)
        shown.checked = isChecked(rule.check, record);
    return shown;
}

std::uint32_t trapOpeningId(std::span<const std::uint8_t> record) {
    const std::optional<int> kind = trapKindOfId(readField(record, 0, ObjectRecord::ItemId));
    // With no kind, -1 converted to unsigned wraps, so the sum is 383 (384 − 1).
    return kFirstTrapId + static_cast<std::uint32_t>(kind.value_or(-1));
}

std::optional<std::string> storeTrap(std::span<std::uint8_t> record, std::optional<int> kind,
                                     std::uint32_t openingId, const TrapEntry& entry) {
    if (!kind)
        return std::nullopt;
    const TrapKind& rule = trapKind(*kind);
    const TrapShown shown = readTrap(*kind, record);

    std::array<std::optional<std::string>, kTrapRowCount> texts;
    // Starting from the shown values keeps a row's present value when its list has no selection.
    std::array<std::int32_t, kTrapRowCount> values = shown.values;
    for (std::size_t row = 0; row < rule.rows.size(); ++row) {
        if (!rule.rows[row].caption)
            continue;
        if (rule.rows[row].input == TrapInput::Edit)
            texts[row] = entry.texts[row];
        else if (entry.lines[row] >= 0)
            values[row] = entry.lines[row];
    }
    // Parsing comes before any write, so a refused text leaves the record unchanged.
    if (auto refused = parseTexts(texts, values))
        return refused;

    const std::uint32_t id = kFirstTrapId + static_cast<std::uint32_t>(*kind);
    writeField(record, 0, ObjectRecord::ItemId, id);
    for (std::size_t row = 0; row < rule.rows.size(); ++row)
        if (rule.rows[row].caption)
            storeValue(rule.rows[row].store, record, values[row]);
    if (rule.checkCaption)
        storeCheck(rule.check, record, entry.checked);
    // The new id is compared with the id at opening. Reopening with the same kind therefore keeps
    // the flags, and a kind with no default flags always keeps byte 1 as it is.
    if (id != openingId && rule.defaultFlags)
        setFlagsByte(record, *rule.defaultFlags);
    return std::nullopt;
}

} // namespace dm
