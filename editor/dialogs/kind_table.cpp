/*
 * Answers questions about a KindTable: the kind of an item id, the kind list's lines, and each
 * row's optional controls.
 */
#include "kind_table.h"

namespace dm {

std::optional<int> kindOfId(const KindTable& table, std::uint32_t itemId) {
    for (std::size_t k = 0; k < table.kinds.size(); ++k)
        if (itemId >= table.kinds[k].firstId && itemId <= table.kinds[k].lastId)
            return static_cast<int>(k);
    return std::nullopt;
}

std::vector<std::string> kindLines(const KindTable& table, const NameLists& names) {
    std::vector<std::string> lines;
    for (const DialogKind& kind : table.kinds)
        lines.push_back(kind.line ? kind.line : names.ObjectNames.at(kind.defaultId));
    return lines;
}

RowControls controlsOfRow(const KindTable& table, std::size_t row) {
    RowControls controls;
    for (const DialogKind& kind : table.kinds) {
        // One kind's list in a row gives that row a list widget under every kind.
        controls.list |= kind.rows[row].input == RowInput::List;
        controls.checkBox |= kind.rows[row].toggle == RowToggle::CheckBox;
        controls.radioButton |= kind.rows[row].toggle == RowToggle::RadioButton;
    }
    return controls;
}

} // namespace dm
