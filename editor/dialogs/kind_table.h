#pragma once
// The table behind a kind-rows dialog (Triggers/Traps, Misc. Objects): one entry per kind of object
// the dialog can turn a record into, with the ids the kind recognises, what choosing it for another
// object sets, and the rows of controls it shows. A row is a label, an input (an edit, or a list in
// its place) and a check box or radio button; each part is shown only when the kind uses it.

#include "record_terms.h"
#include "resources/name_lists.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dm {

inline constexpr std::size_t kMaxKindRows = 6;

enum class RowInput : std::uint8_t { None, Edit, List };

// Which check box or radio button ends a row.
enum class RowToggle : std::uint8_t { None, CheckBox, RadioButton };

// The lines of a list input, some of them game names.
using ListLines = std::vector<std::string> (*)(const NameLists& names);

struct KindRow {
    const char* caption = nullptr; // none: the row's label is hidden
    RowInput input = RowInput::None;
    ListLines lines = nullptr; // a list input's lines
    ReadRule read{};
    StoreRule store{};
    RowToggle toggle = RowToggle::None;
    const char* toggleCaption = nullptr;
    // A check box's rule; for a pair of radio buttons, that of the one that has a rule (the other
    // is its opposite and has none).
    CheckRule toggleRule{};
};

// When OK turns the object into the kind: the id and default flags are written if the opening id
// is outside the kind's ids, always (the id; the flags if the id differs from the default id), or
// if the opening id differs from the default id.
enum class KindChange : std::uint8_t { OutsideRange, AlwaysId, UnlessDefaultId };

// Byte 1 of a kind's default flags (bit 0 is the id's), or none when a change to the kind leaves
// the flags alone.
using DefaultFlags = std::optional<std::uint8_t>;

struct DialogKind {
    const char* line = nullptr; // the kind list's line; none: the object name of the default id
    std::uint32_t firstId = 0;  // the ids the kind recognises, firstId … lastId
    std::uint32_t lastId = 0;
    std::uint32_t defaultId = 0;
    DefaultFlags defaultFlags;
    bool resetsQuantity = false; // on a kind change QuantityOrLink becomes 0
    KindChange change = KindChange::AlwaysId;
    std::array<KindRow, kMaxKindRows> rows{};
};

struct KindTable {
    std::span<const DialogKind> kinds;
    std::size_t rowCount; // the rows of controls the dialog has
    // Whether the kind list keeps its line when the dialog opens on an object no kind recognises;
    // otherwise it shows no line.
    bool keepsKindLine;
};

// The kind whose ids include `itemId`; none when no kind recognises it.
std::optional<int> kindOfId(const KindTable& table, std::uint32_t itemId);

// The kind list's lines, one per kind.
std::vector<std::string> kindLines(const KindTable& table, const NameLists& names);

// Which controls a row of the dialog needs besides its label and edit: those some kind shows there.
struct RowControls {
    bool list = false;
    bool checkBox = false;
    bool radioButton = false;
};
RowControls controlsOfRow(const KindTable& table, std::size_t row);

} // namespace dm
