#pragma once
// The three terrain edits of a map click (a slope in the ramp direction, the four tile flags, the
// floor height), the texts that describe a tile's slope and the ramp direction, and the rule of
// the height box. Each edit writes only its own bits of the tile word.

#include "level/level_block.h"
#include "uicore/rgb_surface.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace dm {

// The four tile flags in the order of their check boxes, and the names they are shown by.
using TileFlags = std::array<bool, 4>;
inline constexpr std::array<BitField, 4> kTileFlagFields{TileWord::SpecialLight, TileWord::TileUnk1,
                                                         TileWord::NoMagic, TileWord::DoorBit};
inline constexpr std::array<const char*, 4> kTileFlagNames{"Special Light Feature", "Unk 1",
                                                           "Magic Not Allowed", "Door bit"};

// RampDirection 0 … 3.
inline constexpr int kRampDirectionCount = 4;
// "North", "South", "East" or "West".
std::string rampDirectionName(int direction);
int nextRampDirection(int direction);

// "Ramp: North" … "Ramp: West" for a slope (types 6 … 9), empty for every other type.
std::string rampText(std::uint32_t tileType);

// The slope rising in `direction`: types 6 (north) … 9 (west).
void setRamp(LevelBlock& level, Point tile, int direction);
TileFlags tileFlags(const LevelBlock& level, Point tile);
void setTileFlags(LevelBlock& level, Point tile, const TileFlags& flags);
// The low four bits of `height`: 16 becomes 0, −1 becomes 15.
void setFloorHeight(LevelBlock& level, Point tile, std::int32_t height);

// The height box on every change of its text: "15" in place of a number above 15, nothing to
// change otherwise. Throws InvalidWholeNumber for text that is not a whole number.
std::optional<std::string> correctedHeightText(const std::string& text);

} // namespace dm
