/*
 * Draws a level's relief once into a graphics context without a window and saves the pixels as a
 * PNG. drawRelief builds the mesh, chooses the home camera or one placed from the arguments, and
 * returns either the picture or the reason it could not draw. render3dCommand reads the operands,
 * opens the level, calls drawRelief and writes the file. Usage errors and other failures return
 * different exit codes, with the message on the error stream.
 */
#include "render_3d_command.h"

#include "level/headless_commands.h"
#include "offscreen_context.h"
#include "relief/view_arguments.h"
#include "relief_renderer.h"
#include "view/png_writer.h"

#include <cmath>

namespace dm {
namespace {

// When problem is set, picture is left default-constructed.
struct ReliefPicture {
    RgbSurface picture;
    std::string problem; // empty when it was drawn
};

ReliefPicture drawRelief(const LevelBlock& level, const ViewArguments& arguments) {
    const ReliefMesh mesh = buildReliefMesh(level);
    const float scale = mesh.options.stepsPerTileEdge;
    const PictureSize size = arguments.size;
    ReliefCamera camera =
        homeCamera(static_cast<float>(size.width) / static_cast<float>(size.height), scale);
    std::optional<Point> selected;
    if (arguments.camera) {
        // The selected tile lies under the eye: an eye at (4.7, 9.2) selects tile (4, 9).
        camera = placedCamera(*arguments.camera, scale);
        selected = Point{static_cast<int>(std::floor(arguments.camera->x)),
                         static_cast<int>(std::floor(arguments.camera->y))};
    }
    ReliefPicture result;
    // The context must exist before the renderer, because create resolves entry points and
    // compiles in it. Being declared first, it is also destroyed after the renderer, whose
    // destructor needs it.
    const auto context = OffscreenContext::create(size.width, size.height, result.problem);
    if (!context)
        return result;
    const auto renderer = ReliefRenderer::create(context->resolver(), result.problem);
    if (!renderer)
        return result;
    renderer->upload(mesh);
    renderer->draw(camera, size.width, size.height, selected);
    // Read back after the draw, from the same offscreen context.
    result.picture = context->read();
    return result;
}

} // namespace

int render3dCommand(const CommandCall& call) {
    const ViewArgumentsReading reading = readViewArguments(call.operands);
    if (reading.usage) {
        call.err << "Usage: delvemark --render-3d " << kRender3dOperands << '\n';
        return kHeadlessUsageError;
    }
    if (!reading.arguments) {
        call.err << reading.error << '\n';
        return kHeadlessUsageError;
    }
    const ViewArguments& arguments = *reading.arguments;
    // An empty slot opens as a new level, as it does in the window: all solid.
    const auto current = openLevelForCommand(arguments.archive, arguments.level, call);
    if (!current)
        return kHeadlessFailure;
    const ReliefPicture drawn = drawRelief(current->levelBlock, arguments);
    // An empty problem is the sign that drawing succeeded.
    if (!drawn.problem.empty()) {
        call.err << noOpenGlMessage(drawn.problem) << '\n';
        return kHeadlessFailure;
    }
    if (Status written = writePng(arguments.output, drawn.picture); !written.ok()) {
        call.err << written.message() << '\n';
        return kHeadlessFailure;
    }
    call.out << "Rendered level " << current->levelNumber << " of " << arguments.archive
             << " in 3D to " << arguments.output << '\n';
    return 0;
}

} // namespace dm
