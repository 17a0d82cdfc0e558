/*
 * Turns a main-window click into either a strip slot pick or a map click. A map click first
 * converts the position to a tile and parses the height text, then fills the labels, applies the
 * Terrain mode edits and reads back what the panel should show. The order matters: the height is
 * parsed before any edit, and the ramp label is read before the edits. The click writes the
 * selected tile into the shared MapView.
 */
#include "window_click.h"

#include "map_geometry.h"
#include "picture_strip.h"
#include "uicore/whole_number.h"
#include "window_paint.h"

namespace dm {

// Subtracts MapOrigin so the position is relative to the picture's top-left pixel before it is
// turned into a tile.
Point tileAtClick(Point click, const MapView& view) {
    return tileAtPixel({click.x - view.MapOrigin.x, click.y - view.MapOrigin.y}, view.ScrollColumn,
                       view.ScrollRow, view.TileSize);
}

bool isStripClick(Point click, EditingMode mode) {
    // The strip rectangle is half-open: x runs from kStripPosition.x inclusive to kStripPosition.x
    // + kStripWidth exclusive, and y likewise.
    return modeShowsStrip(mode) && click.x >= kStripPosition.x &&
           click.x < kStripPosition.x + kStripWidth && click.y >= kStripPosition.y &&
           click.y < kStripPosition.y + kStripHeight;
}

namespace {

void applyTerrainEdits(LevelBlock& level, const MapView& view, Point tile,
                       const TerrainChoices& choices, std::optional<std::int32_t> height) {
    // Edits run in the order ramp, flags, height. The height is written only when it parsed.
    if (choices.ramp)
        setRamp(level, tile, view.RampDirection);
    if (choices.flags)
        setTileFlags(level, tile, choices.flagBoxes);
    if (height)
        setFloorHeight(level, tile, *height);
}

ObjectTreeAction treeActionFor(std::uint32_t firstObject) {
    // A first object of 0 means the tile holds none, so the tree is emptied.
    return firstObject > 0 ? ObjectTreeAction::Build : ObjectTreeAction::Clear;
}

} // namespace

WindowClick clickWindow(Point click, bool levelOpen, LevelBlock& level, MapView& view,
                        const TerrainChoices& choices) {
    if (!levelOpen)
        return {};
    // Checked before the tile is mapped, so a strip click never moves the selection.
    if (isStripClick(click, view.EditMode)) {
        pickStripSlot(view, click.y - kStripPosition.y);
        WindowClick strip;
        strip.kind = ClickKind::Strip;
        return strip;
    }

    const Point tile = tileAtClick(click, view);
    const bool onMap = isTileOnMap(tile.x, tile.y);
    const bool terrainEdit = onMap && view.EditMode == EditingMode::Terrain;
    // The height text is checked before anything changes, so a refused text leaves no half edit.
    std::optional<std::int32_t> height;
    if (terrainEdit && choices.height)
        height = toWholeNumber(choices.heightText);

    WindowClick result;
    result.kind = ClickKind::Map;
    result.tile = tile;
    result.onMap = onMap;
    // Set even for a position off the map.
    view.SelectedTile = tile;
    result.xLabel = "X:" + std::to_string(tile.x);
    result.yLabel = "Y:" + std::to_string(tile.y);
    result.rampLabel = rampText(level.tile(tile.x, tile.y, TileWord::TileType));
    if (terrainEdit)
        applyTerrainEdits(level, view, tile, choices, height);
    // Off the map, the height, flag boxes and tree stay empty or Keep, so the window leaves those
    // controls unchanged.
    if (!onMap)
        return result;

    // When a height was written, the box already holds that text, so no new text is sent.
    if (!height)
        result.heightText = std::to_string(level.tile(tile.x, tile.y, TileWord::FloorHeight));
    if (view.EditMode == EditingMode::Objects) {
        const std::uint32_t first = level.tile(tile.x, tile.y, TileWord::FirstObject);
        result.tree = treeActionFor(first);
        result.treeFirst = static_cast<ObjectIndex>(first);
    }
    // With Flags checked, the boxes were just written into the tile, so they stay as the user set
    // them.
    if (!choices.flags)
        result.flagBoxes = tileFlags(level, tile);
    return result;
}

} // namespace dm
