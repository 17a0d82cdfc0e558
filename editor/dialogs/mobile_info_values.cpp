/*
 * Maps the Mobile Extra Info values to bit fields of a mobile object record. readMobileInfo reads
 * each named field and derives the two Moving flags from the goal. storeMobileInfo writes the
 * values back, with the home row split across two bytes and only part of Gtarg. takeMobileNumbers
 * checks the five number texts all or none, and creatureListLines builds the creature list.
 */
#include "mobile_info_values.h"

#include "common/whole_number_text.h"

namespace dm {
namespace {

using R = ObjectRecord;

constexpr int Moving1GoalBit = 1;
constexpr int Moving2GoalBit = 3;
constexpr int CreatureLineCount = 256;
constexpr int FirstCreatureName = 16;

// The home row lies across a byte boundary: its low four bits in byte 22, its top two in byte 23.
constexpr BitField NpcHomeYLow{22, 1, 4, 4};
constexpr BitField NpcHomeYHigh{23, 1, 0, 2};
// OK writes back only the low seven bits of NpcGtarg; byte 12 bit 3 stays.
constexpr BitField NpcGtargStored{11, 2, 4, 7};

// Binds a number box's text to the field of the copy it fills.
struct NumberBox {
    const std::string& text;
    int& value;
};

bool goalBit(std::uint32_t goal, int bit) {
    return ((goal >> bit) & 1u) != 0;
}

std::uint32_t asField(int value) {
    return static_cast<std::uint32_t>(value);
}

} // namespace

MobileInfoValues readMobileInfo(const LevelBlock& level, ObjectIndex index) {
    const auto field = [&](BitField bits) { return level.object(index, bits); };
    const std::uint32_t goal = field(R::NpcGoal);
    // The Moving flags are goal bits 1 and 3: a goal of 10, binary 1010, sets both, while a goal
    // of 2 sets only the first.
    return {.whoAmI = static_cast<int>(field(R::NpcWhoAmI)),
            .attitude = static_cast<int>(field(R::NpcAttitude)),
            .homeX = static_cast<int>(field(R::NpcHomeX)),
            .homeY = static_cast<int>(field(R::NpcHomeY)),
            .goal = static_cast<int>(goal),
            .level = static_cast<int>(field(R::NpcLevel)),
            .gtarg = static_cast<int>(field(R::NpcGtarg)),
            .talkedTo = field(R::NpcTalkedTo) != 0,
            .moving1 = goalBit(goal, Moving1GoalBit),
            .moving2 = goalBit(goal, Moving2GoalBit)};
}

void storeMobileInfo(LevelBlock& level, ObjectIndex index, const MobileInfoValues& values) {
    const auto set = [&](BitField bits, int value) {
        level.setObject(index, bits, asField(value));
    };
    set(R::NpcGoal, values.goal);
    // The top two bits of the home row are always written, the low four only when neither Moving
    // bit was set at opening: a homeY of 37 puts 2 into byte 23.
    if (!values.moving1 && !values.moving2)
        set(NpcHomeYLow, values.homeY);
    set(NpcHomeYHigh, values.homeY >> 4);
    set(R::NpcHomeX, values.homeX);
    set(R::NpcWhoAmI, values.whoAmI);
    set(NpcGtargStored, values.gtarg);
    set(R::NpcLevel, values.level);
    set(R::NpcTalkedTo, values.talkedTo ? 1 : 0);
    set(R::NpcAttitude, values.attitude);
}

std::optional<std::string> takeMobileNumbers(const MobileNumberTexts& texts,
                                             MobileInfoValues& values) {
    // Works on a copy, so a refusal leaves `values` untouched.
    MobileInfoValues taken = values;
    // In the order OK stores them, so the message names the box the store would reach first.
    const std::array<NumberBox, 5> boxes{{
        {texts.goal, taken.goal},
        {texts.homeY, taken.homeY},
        {texts.homeX, taken.homeX},
        {texts.gtarg, taken.gtarg},
        {texts.level, taken.level},
    }};
    for (const NumberBox& box : boxes) {
        const std::optional<std::int32_t> number = parseWholeNumber(box.text);
        if (!number)
            return notAWholeNumberMessage(box.text);
        box.value = *number;
    }
    values = taken;
    return std::nullopt;
}

std::vector<std::string> creatureListLines(const NameLists& names) {
    std::vector<std::string> lines(CreatureLineCount);
    for (int line = 1; line < CreatureLineCount; ++line) {
        const std::string& name =
            names.NpcNames[static_cast<std::size_t>(line + FirstCreatureName)];
        lines[static_cast<std::size_t>(line)] =
            name.empty() ? std::to_string(line) + " (Unnamed)" : name;
    }
    return lines;
}

} // namespace dm
