#pragma once
// The Mobile Extra Info dialog's rules: the creature data of a mobile record (identity, attitude,
// home tile, goal, level) and the hidden values that go back as they were read, with the lines of
// its two lists and the checking of its number boxes.

#include "level/level_block.h"
#include "resources/name_lists.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

inline constexpr std::array<std::string_view, 4> AttitudeLines{"Hostile", "Upset", "Peaceful",
                                                               "Friendly"};

struct MobileInfoValues {
    int whoAmI = 0;   // creature list line
    int attitude = 0; // attitude list line
    int homeX = 0;
    int homeY = 0;
    int goal = 0;
    int level = 0;
    int gtarg = 0;         // hidden
    bool talkedTo = false; // hidden
    // Hidden, read only: bits 1 and 3 of NpcGoal when the dialog opened. While either is set,
    // OK keeps the low four bits of the home row.
    bool moving1 = false;
    bool moving2 = false;
};

MobileInfoValues readMobileInfo(const LevelBlock& level, ObjectIndex index);

// Stores every value, each cut to its field; of NpcGtarg only bits 0–6 are written. Bits the
// dialog does not name stay.
void storeMobileInfo(LevelBlock& level, ObjectIndex index, const MobileInfoValues& values);

// The texts of the number boxes, hidden NPC_Gtarg included.
struct MobileNumberTexts {
    std::string homeX, homeY, goal, level, gtarg;
};

// Takes every number box into `values`, or none: the message for the first text that is not a
// whole number, with `values` left as they were.
std::optional<std::string> takeMobileNumbers(const MobileNumberTexts& texts,
                                             MobileInfoValues& values);

// The 256 lines of the creature list: line 0 empty, line n the creature name n + 16, or
// "n (Unnamed)" where that name is empty.
std::vector<std::string> creatureListLines(const NameLists& names);

} // namespace dm
