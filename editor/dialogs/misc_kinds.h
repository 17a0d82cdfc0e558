#pragma once
// The ten kinds of the Misc. Objects dialog, one table row per kind: skulls, bones, keys, locks,
// spells, books, scrolls, gravestones, writings and special texture-map objects. A row gives the
// ids the kind recognises, what choosing it for another object sets, and its two rows of inputs.

#include "resources/name_lists.h"
#include "trap_misc_rules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dm {

inline constexpr int kMiscKindCount = 10;
inline constexpr int kMiscRowCount = 2;

enum class MiscInput : std::uint8_t {
    None,
    Edit,
    CreatureList, // an empty line, then the creature kinds 65 … 127
    WritingTypes,
};

// Which check box or radio button ends a row.
enum class MiscToggle : std::uint8_t { None, CheckBox, RadioButton };

struct MiscRow {
    const char* caption = nullptr; // none: the row's label is hidden
    MiscInput input = MiscInput::None;
    ReadRule read{};
    StoreRule store{};
    MiscToggle toggle = MiscToggle::None;
    const char* toggleCaption = nullptr;
    // A check box's rule; for a pair of radio buttons, the second button's (the first is its
    // opposite and has no rule of its own).
    CheckRule toggleRule{};
};

// When OK turns the object into the kind: the id and default flags are written if the opening id
// is outside the kind's ids, always (the id; the flags if the id differs), or if the opening id
// differs from the default id.
enum class KindChange : std::uint8_t { OutsideRange, AlwaysId, UnlessDefaultId };

struct MiscKind {
    const char* line;
    std::uint32_t firstId;
    std::uint32_t lastId;
    std::uint32_t defaultId;
    std::uint8_t defaultFlags; // byte 1 less bit 0
    bool resetsQuantity;       // on a kind change QuantityOrLink becomes 0
    KindChange change;
    std::array<MiscRow, kMiscRowCount> rows;
};

const MiscKind& miscKind(int kind);

// The kind whose ids include `itemId`; none when no kind recognises it.
std::optional<int> miscKindOfId(std::uint32_t itemId);

// The kind list's fixed lines.
std::vector<std::string> miscKindLines();

std::vector<std::string> miscListLines(MiscInput input, const NameLists& names);

} // namespace dm
