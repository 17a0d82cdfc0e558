#pragma once
// The Flags dialog's rules: the seven flag bits beside an object's ItemId and the top bit of its
// QuantityOrLink ("Magic Object"), read into the dialog's check boxes and stored back from them.
// Mobile and static objects alike; only those eight bits of the record ever change.

#include "level/level_block.h"

#include <array>
#include <string_view>

namespace dm {

struct FlagRow {
    std::string_view label;
    int checkBoxNumber; // CheckBoxN of the dialog
    BitField field;
};

// Top to bottom as the dialog shows them; the last row, "Magic Object:", is never shown.
inline constexpr std::array<FlagRow, 8> FlagRows{{
    {"Unk 1:", 1, ObjectRecord::Unk1Flag},
    {"Unk 2:", 2, ObjectRecord::Unk2Flag},
    {"Special Object:", 7, ObjectRecord::SpecialObjectFlag},
    {"Enchanted:", 8, ObjectRecord::EnchantedFlag},
    {"Door Direction:", 3, ObjectRecord::DoorDirectionFlag},
    {"Invisible:", 4, ObjectRecord::InvisibleFlag},
    {"Quantity Flag:", 5, ObjectRecord::QuantityFlag},
    {"Magic Object:", 6, ObjectRecord::MagicObjectFlag},
}};

// One value per row of FlagRows.
using ObjectFlagValues = std::array<bool, FlagRows.size()>;

ObjectFlagValues readObjectFlags(const LevelBlock& level, ObjectIndex index);

// Writes every row's bit; bit 8 of ItemId and every other bit of the record stay.
void storeObjectFlags(LevelBlock& level, ObjectIndex index, const ObjectFlagValues& values);

// The hidden "Magic Object:" box takes input only while "Quantity Flag:" and "Enchanted:" are both
// checked; disabling it leaves it checked as it was.
bool magicObjectBoxEnabled(bool quantityFlag, bool enchantedFlag);

} // namespace dm
