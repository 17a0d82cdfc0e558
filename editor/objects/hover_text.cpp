/*
 * Builds the status bar's one-line read-out of a tile, adding each part after a two-blank
 * separator.
 */
#include "hover_text.h"

#include "level/tile_type_names.h"
#include "object_names.h"
#include "view/terrain_edits.h"

namespace dm {
namespace {

constexpr const char* kSeparator = "  ";

std::string tileTypeName(std::uint32_t type) {
    // A type past the end of kTileTypeNames gets its number instead, so the text never indexes
    // beyond the table.
    if (type < kTileTypeNames.size())
        return kTileTypeNames[type];
    return "Type " + std::to_string(type);
}

std::string objectPart(const LevelBlock& level, const NameLists& names, Point tile) {
    const auto first = static_cast<ObjectIndex>(level.tile(tile.x, tile.y, TileWord::FirstObject));
    // A FirstObject of 0 means the tile's chain is empty.
    if (first == 0)
        return "no objects";
    return "Object " + std::to_string(first) + ": " + objectNameLabel(level, first, names);
}

} // namespace

std::string hoverText(const LevelBlock& level, const NameLists& names, Point tile) {
    // Points off the map give an empty string before any tile is read.
    if (!isTileOnMap(tile.x, tile.y))
        return {};
    std::string text = "X:" + std::to_string(tile.x) + " Y:" + std::to_string(tile.y);
    const auto add = [&text](const std::string& part) { text += kSeparator + part; };
    add(tileTypeName(level.tile(tile.x, tile.y, TileWord::TileType)));
    add("Height " + std::to_string(level.tile(tile.x, tile.y, TileWord::FloorHeight)));
    const TileFlags flags = tileFlags(level, tile);
    // flags and kTileFlagNames are walked by the same index, so entry i of each stands for the
    // same flag.
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            add(kTileFlagNames[i]);
    add(objectPart(level, names, tile));
    return text;
}

} // namespace dm
