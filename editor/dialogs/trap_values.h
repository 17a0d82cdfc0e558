#pragma once
// Reading a trap or trigger kind's values out of an object record, and storing what the user left
// in the Triggers/Traps dialog back into it. Every number is checked before anything is stored.

#include "trap_kinds.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dm {

// What a kind's rows show: per row the number of its edit or the line of its list.
struct TrapShown {
    std::array<std::int32_t, kTrapRowCount> values{};
    bool checked = false;
};

TrapShown readTrap(int kind, std::span<const std::uint8_t> record);

// What the user left: the texts of the edits and the selected lines of the lists (−1: none, which
// stores the value the row showed), for the rows of the chosen kind.
struct TrapEntry {
    std::array<std::string, kTrapRowCount> texts;
    std::array<int, kTrapRowCount> lines{-1, -1, -1, -1, -1, -1};
    bool checked = false;
};

// The id the dialog remembers at opening: that of the preselected kind, 383 with none.
std::uint32_t trapOpeningId(std::span<const std::uint8_t> record);

// OK: with a kind chosen, sets the record's id to the kind's, stores the kind's values, and on a
// change of kind sets the kind's default flags. When a text of an edit is not a whole number,
// nothing is stored and that text is returned.
std::optional<std::string> storeTrap(std::span<std::uint8_t> record, std::optional<int> kind,
                                     std::uint32_t openingId, const TrapEntry& entry);

} // namespace dm
