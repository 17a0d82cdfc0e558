/*
 * Carries out --render: it opens the named level, draws it whole and writes it as a PNG, reporting
 * on the call's streams.
 */
#include "render_command.h"

#include "level/headless_commands.h"
#include "map_renderer.h"
#include "png_writer.h"

namespace dm {

RgbSurface renderWholeLevel(const LevelBlock& level) {
    MapView view;
    view.ObjectMarkers = true;
    // The default TileSize of 12 gives 64 × 12 = 768. With the default scroll of 0, every square
    // falls on the image, and the default selection (−1, −1) lies off the map, so no ring is
    // drawn.
    const int side = kMapSize * view.TileSize;
    RgbSurface picture(side, side);
    renderMap(level, view, picture);
    return picture;
}

int renderLevelCommand(const CommandCall& call) {
    const std::string& archive = call.operands[0];
    const std::string& output = call.operands[2];
    // An empty slot opens as a new level, as it does in the window: all solid.
    const auto current = openLevelForCommand(archive, call.operands[1], call);
    if (!current)
        return kHeadlessFailure;
    // A write failure prints the reason, which names the file, and returns the failure status.
    // Success prints the level number and returns 0.
    if (Status written = writePng(output, renderWholeLevel(current->levelBlock)); !written.ok()) {
        call.err << written.message() << '\n';
        return kHeadlessFailure;
    }
    call.out << "Rendered level " << current->levelNumber << " of " << archive << " to " << output
             << '\n';
    return 0;
}

} // namespace dm
