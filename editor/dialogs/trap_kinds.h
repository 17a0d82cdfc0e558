#pragma once
// The 64 trap and trigger kinds of the Triggers/Traps dialog, one table row per kind: ids 384 …
// 415 are traps, 416 … 447 triggers. A kind keeps its own values in the record's Quality, Owner,
// Height, Heading and position fields; its row says which, and how each is shown.

#include "resources/name_lists.h"
#include "trap_misc_rules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dm {

inline constexpr int kTrapKindCount = 64;
inline constexpr std::uint32_t kFirstTrapId = 384;
inline constexpr int kTrapRowCount = 6;

// The input of a row: an edit box, or one of the lists shown in its place.
enum class TrapInput : std::uint8_t {
    Edit,
    Directions, // eight compass points
    ObjectNames,
    TileTypes,
    Operations,
    Sides, // four compass points, stored as even headings
};

struct TrapRow {
    const char* caption = nullptr; // none: the row is hidden
    TrapInput input = TrapInput::Edit;
    ReadRule read{};
    StoreRule store{};
};

// Byte 1 of a kind's default flags, or none when a change to the kind leaves the flags alone.
using DefaultFlags = std::optional<std::uint8_t>;

struct TrapKind {
    std::array<TrapRow, kTrapRowCount> rows{};
    const char* checkCaption = nullptr; // the check box of row 1, when the kind has one
    CheckRule check{};
    DefaultFlags defaultFlags;
};

const TrapKind& trapKind(int kind);

// The kind of an item id; none outside 384 … 447.
std::optional<int> trapKindOfId(std::uint32_t itemId);

// The kind list's lines: the names of ids 384 … 447.
std::vector<std::string> trapKindLines(const NameLists& names);

// The lines of a list input.
std::vector<std::string> trapListLines(TrapInput input, const NameLists& names);

} // namespace dm
