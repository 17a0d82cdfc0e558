#pragma once
// Reading a misc object kind's values out of an object record, and storing what the user left in
// the Misc. Objects dialog back into it, kind change first. Every number is checked before
// anything is stored.

#include "misc_kinds.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dm {

// What a kind's rows show: the number of an edit or the line of a list, and whether the row's
// check box or radio button is checked.
struct MiscShown {
    std::array<std::int32_t, kMiscRowCount> values{};
    std::array<bool, kMiscRowCount> toggles{};
};

MiscShown readMisc(int kind, std::span<const std::uint8_t> record);

// What the user left: edit texts, selected list lines (−1: none, which stores the value shown),
// and the check boxes or radio buttons.
struct MiscEntry {
    std::array<std::string, kMiscRowCount> texts;
    std::array<int, kMiscRowCount> lines{-1, -1};
    std::array<bool, kMiscRowCount> toggles{};
};

// OK: with a kind chosen, turns an object of another kind into it (by the kind's change rule)
// and stores the kind's values. `openingId` is the item id the record had when the dialog opened.
// When a text of an edit is not a whole number, nothing is stored and that text is returned.
std::optional<std::string> storeMisc(std::span<std::uint8_t> record, std::optional<int> kind,
                                     std::uint32_t openingId, const MiscEntry& entry);

} // namespace dm
