#pragma once
// Reading a kind's values out of an object record, and storing what the user left in a kind-rows
// dialog back into it, kind change first. Every number is checked before anything is stored.

#include "kind_table.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dm {

// What a kind's rows show: the number of an edit or the line of a list, and whether the row's
// check box or radio button is checked.
struct KindShown {
    std::array<std::int32_t, kMaxKindRows> values{};
    std::array<bool, kMaxKindRows> toggles{};
};

KindShown readKind(const DialogKind& kind, std::span<const std::uint8_t> record);

// What the user left: edit texts, selected list lines (−1: none, which stores the value shown),
// and the check boxes or radio buttons.
struct KindEntry {
    std::array<std::string, kMaxKindRows> texts;
    std::array<int, kMaxKindRows> lines{-1, -1, -1, -1, -1, -1};
    std::array<bool, kMaxKindRows> toggles{};
};

// OK: with a kind of `table` chosen, turns the object into it by the kind's change rule and stores
// the kind's values. `openingId` is the item id the record had when the dialog opened. When a text
// of an edit is not a whole number, nothing is stored and that text is returned.
std::optional<std::string> storeKind(const KindTable& table, std::span<std::uint8_t> record,
                                     std::optional<int> kind, std::uint32_t openingId,
                                     const KindEntry& entry);

} // namespace dm
