/*
 * Turns mouse press, drag, release and Escape on the map into terrain clicks on the side panel. A
 * plain press clicks its tile and each drag step clicks the tiles the stroke passed over; a Shift
 * press in Terrain mode on a map tile instead starts a rectangle whose outline follows the mouse
 * and whose tiles are all clicked on release. stroke_ lives from the press until release, Escape
 * or a refused height text; strokeDone_ runs when a stroke finishes or a press starts none, but
 * not on Escape.
 */
#include "terrain_painting.h"

#include "side_panel.h"
#include "window_click.h"

namespace dm {
namespace {

Point clampedToMap(Point tile) {
    // Keeps a rectangle corner on the map when the mouse leaves it: x = −3 becomes 0.
    return {std::clamp(tile.x, 0, kMapSize - 1), std::clamp(tile.y, 0, kMapSize - 1)};
}

} // namespace

TerrainPainting::TerrainPainting(SidePanel& panel, MapArea& map, CurrentLevel& level,
                                 const MapView& view, std::function<void()> strokeDone)
    : panel_(panel), map_(map), level_(level), view_(view), strokeDone_(std::move(strokeDone)) {}

Point TerrainPainting::tileAt(Point client) const {
    return tileAtClick(client, view_);
}

void TerrainPainting::pressed(Point client, bool shift) {
    // Drops any stroke left from an earlier press.
    stroke_.reset();
    const Point tile = tileAt(client);
    const bool paints = level_.hasLevel() && view_.EditMode == EditingMode::Terrain &&
                        isTileOnMap(tile.x, tile.y);
    // A Shift press that cannot paint falls through to an ordinary click.
    if (paints && shift) {
        stroke_.emplace(level_.levelBlock, tile, true);
        map_.setOutline(std::pair{tile, tile});
        return;
    }
    if (paints)
        stroke_.emplace(level_.levelBlock, tile, false);
    // The press is a click on its own; a refused height text ends the stroke before it starts.
    if (!panel_.FormMouseDown(client.x, client.y))
        stroke_.reset();
    // A stroke survives only when the press could paint and its click was accepted.
    if (!stroke_)
        strokeDone_();
}

void TerrainPainting::dragged(Point client) {
    if (!stroke_)
        return;
    if (stroke_->rectangle()) {
        stroke_->moveTo(clampedToMap(tileAt(client)));
        map_.setOutline(std::pair{stroke_->pressTile(), stroke_->currentTile()});
        return;
    }
    // The first refused click ends the stroke, leaving the remaining tiles of this step unclicked.
    for (const Point tile : stroke_->moveTo(tileAt(client)))
        if (!panel_.clickTile(tile))
            return finish();
}

void TerrainPainting::released(Point client) {
    if (!stroke_)
        return;
    if (stroke_->rectangle()) {
        stroke_->moveTo(clampedToMap(tileAt(client)));
        map_.setOutline(std::nullopt);
        // The release tile last, so it is the one left selected.
        std::vector<Point> tiles = stroke_->rectangleTiles();
        const Point last = stroke_->currentTile();
        // Removing the release tile before appending it keeps it in the list exactly once.
        std::erase_if(tiles, [last](Point t) { return t.x == last.x && t.y == last.y; });
        tiles.push_back(last);
        for (const Point tile : tiles)
            if (!panel_.clickTile(tile))
                break;
    } else {
        // A plain stroke's release clicks the tiles up to the release point, as a drag step would.
        dragged(client);
    }
    finish();
}

void TerrainPainting::escaped() {
    if (!stroke_)
        return;
    // The stroke ends without strokeDone_, and the whole map is drawn again.
    stroke_->cancel(level_.levelBlock);
    stroke_.reset();
    map_.setOutline(std::nullopt);
    map_.redraw();
}

void TerrainPainting::finish() {
    // dragged() may already have finished the stroke inside released(), so the second call returns
    // here.
    if (!stroke_)
        return;
    stroke_.reset();
    strokeDone_();
}

} // namespace dm
