/*
 * Reads and writes the slope type, the four flags and the floor height of one tile through
 * LevelBlock, and derives the slope and height-box texts. Slopes are tile types 6 … 9, one per
 * ramp direction in the order of the name table.
 */
#include "terrain_edits.h"

#include "uicore/whole_number.h"

namespace dm {
namespace {

constexpr std::array<const char*, kRampDirectionCount> kRampDirectionNames{"North", "South", "East",
                                                                           "West"};
constexpr std::uint32_t kFirstSlopeType = 6;
constexpr std::int32_t kHighestFloor = 15;

} // namespace

std::string rampDirectionName(int direction) {
    // at() throws std::out_of_range for a direction outside 0 … 3.
    return kRampDirectionNames.at(static_cast<std::size_t>(direction));
}

int nextRampDirection(int direction) {
    // Wraps West (3) back to North (0).
    return (direction + 1) % kRampDirectionCount;
}

std::string rampText(std::uint32_t tileType) {
    // Type 8 gives "Ramp: East"; types below 6 or above 9 give an empty string.
    if (tileType < kFirstSlopeType || tileType >= kFirstSlopeType + kRampDirectionCount)
        return {};
    return "Ramp: " + rampDirectionName(static_cast<int>(tileType - kFirstSlopeType));
}

void setRamp(LevelBlock& level, Point tile, int direction) {
    level.setTile(tile.x, tile.y, TileWord::TileType,
                  kFirstSlopeType + static_cast<std::uint32_t>(direction));
}

TileFlags tileFlags(const LevelBlock& level, Point tile) {
    TileFlags flags{};
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags[i] = level.tile(tile.x, tile.y, kTileFlagFields[i]) != 0;
    return flags;
}

void setTileFlags(LevelBlock& level, Point tile, const TileFlags& flags) {
    for (std::size_t i = 0; i < flags.size(); ++i)
        level.setTile(tile.x, tile.y, kTileFlagFields[i], flags[i] ? 1 : 0);
}

void setFloorHeight(LevelBlock& level, Point tile, std::int32_t height) {
    // Two's complement: the low four bits of −1 are 15.
    level.setTile(tile.x, tile.y, TileWord::FloorHeight, static_cast<std::uint32_t>(height));
}

std::optional<std::string> correctedHeightText(const std::string& text) {
    // A text of "20" comes back as "15"; values up to 15, negative ones included, leave the text
    // as it is.
    if (toWholeNumber(text) > kHighestFloor)
        return std::to_string(kHighestFloor);
    return std::nullopt;
}

} // namespace dm
