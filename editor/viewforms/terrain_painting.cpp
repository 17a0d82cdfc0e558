/*
 * Drives left-button strokes on the map. A press starts a TerrainStroke only when a level is
 * loaded, the mode is Terrain and the tile is on the map; otherwise it goes to the side panel as a
 * plain click. In a freehand stroke, each tile newly crossed goes to SidePanel::clickTile as the
 * pointer moves. In a Shift stroke, the drag only moves the map outline, and every tile of the
 * rectangle is clicked at the release. All clicks of a stroke carry one merge key, so the history
 * keeps them as one undo step. Calls come as pressed, any number of dragged, then released or
 * escaped.
 */
#include "terrain_painting.h"

#include "side_panel.h"
#include "view/window_click.h"

#include <algorithm>

namespace dm {
namespace {

// Rectangle corners are clamped, so dragging off the map still outlines up to its edge: x = -3
// becomes 0.
Point clampedToMap(Point tile) {
    return {std::clamp(tile.x, 0, kMapSize - 1), std::clamp(tile.y, 0, kMapSize - 1)};
}

} // namespace

TerrainPainting::TerrainPainting(SidePanel& panel, MapArea& map, LevelEditDoor& door,
                                 const MapView& view)
    : panel_(panel), map_(map), door_(door), view_(view) {}

Point TerrainPainting::tileAt(Point client) const {
    return tileAtClick(client, view_);
}

void TerrainPainting::pressed(Point client, bool shift) {
    stroke_.reset();
    // A fresh key for each press keeps this stroke's edits out of the previous stroke's undo step.
    ++strokes_;
    const Point tile = tileAt(client);
    const bool paints = door_.level().hasLevel() && view_.EditMode == EditingMode::Terrain &&
                        isTileOnMap(tile.x, tile.y);
    if (!paints) {
        panel_.FormMouseDown(client.x, client.y);
        return;
    }
    stroke_.emplace(door_.level().levelBlock, tile, shift);
    if (shift) {
        map_.setOutline(std::pair{tile, tile});
        return;
    }
    // The press is a click on its own; a refused height text ends the stroke before it starts.
    if (!panel_.strokePress(client, strokeKey()))
        stroke_.reset();
}

void TerrainPainting::dragged(Point client) {
    if (!stroke_)
        return;
    if (stroke_->rectangle()) {
        stroke_->moveTo(clampedToMap(tileAt(client)));
        map_.setOutline(std::pair{stroke_->pressTile(), stroke_->currentTile()});
        return;
    }
    for (const Point tile : stroke_->moveTo(tileAt(client)))
        if (!panel_.clickTile(tile, strokeKey())) {
            stroke_.reset();
            return;
        }
}

void TerrainPainting::released(Point client) {
    if (!stroke_)
        return;
    if (!stroke_->rectangle()) {
        // The release point may cross tiles that no move reported, so it is handled as one last
        // drag first.
        dragged(client);
        stroke_.reset();
        return;
    }
    stroke_->moveTo(clampedToMap(tileAt(client)));
    map_.setOutline(std::nullopt);
    // The release tile last, so it is the one left selected.
    std::vector<Point> tiles = stroke_->rectangleTiles();
    const Point last = stroke_->currentTile();
    std::erase_if(tiles, [last](Point t) { return t.x == last.x && t.y == last.y; });
    tiles.push_back(last);
    for (const Point tile : tiles)
        if (!panel_.clickTile(tile, strokeKey()))
            break;
    stroke_.reset();
}

void TerrainPainting::escaped() {
    if (!stroke_)
        return;
    // Joined to the stroke's step, which then changes nothing and goes.
    door_.edit(
        EditKind::PaintTerrain, [this](CurrentLevel& level) { stroke_->cancel(level.levelBlock); },
        {.merge = strokeKey(), .redraws = {}});
    stroke_.reset();
    map_.setOutline(std::nullopt);
}

} // namespace dm
