#include "render_command.h"

#include "archive/read_archive_directory.h"
#include "common/whole_number_text.h"
#include "level/current_level.h"
#include "level/headless_commands.h"
#include "map_renderer.h"
#include "png_writer.h"

#include <memory>

namespace dm {

RgbSurface renderWholeLevel(const LevelBlock& level) {
    MapView view;
    view.ObjectMarkers = true;
    const int side = kMapSize * view.TileSize;
    RgbSurface picture(side, side);
    renderMap(level, view, picture);
    return picture;
}

std::optional<int> runRenderCommand(const std::vector<std::string>& args, std::ostream& out,
                                    std::ostream& err) {
    if (args.empty() || args[0] != "--render")
        return std::nullopt;
    if (args.size() != 4) {
        err << "Usage: delvemark --render ARCHIVE LEVEL OUT.png\n";
        return kHeadlessUsageError;
    }
    const std::string& archive = args[1];
    const std::string& output = args[3];
    const auto level = parseWholeNumber(args[2]);
    if (!level) {
        err << notAWholeNumberMessage(args[2]) << '\n';
        return kHeadlessFailure;
    }
    // An empty slot opens as a new level, as it does in the window: all solid, no objects.
    auto current = std::make_unique<CurrentLevel>();
    current->archivePath = archive;
    if (Status read = readArchiveDirectory(archive, current->directory); !read.ok()) {
        err << read.message() << '\n';
        return kHeadlessFailure;
    }
    if (LevelOpening opening = openLevel(*current, *level); !opening.status.ok()) {
        err << opening.status.message() << '\n';
        return kHeadlessFailure;
    }
    if (Status written = writePng(output, renderWholeLevel(current->levelBlock)); !written.ok()) {
        err << written.message() << '\n';
        return kHeadlessFailure;
    }
    out << "Rendered level " << *level << " of " << archive << " to " << output << '\n';
    return 0;
}

} // namespace dm
