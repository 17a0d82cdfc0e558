// The relief mesh on arbitrary level bytes: the input repeated over a whole level block, so that
// a short input already shapes every tile. Checked besides the sanitizers: no vertex that is not a
// finite number, a closed mesh, and a rebuild around one edited tile equal to a full build.

#include "relief/mesh_closure.h"
#include "relief/relief_mesh.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    dm::LevelBlock level;
    for (std::size_t i = 0; i < level.bytes().size(); ++i)
        level.bytes()[i] = data[i % size];
    dm::ReliefMesh mesh = dm::buildReliefMesh(level);
    const dm::MeshClosure closure = dm::meshClosure(mesh);
    if (closure.nonFiniteVertices > 0 || closure.openEdges > 0 || closure.degenerateFaces > 0)
        std::abort();

    // The tile the first two bytes name gets the word of the tile the next two name.
    if (size >= 4) {
        const dm::Point edited{data[0] % dm::kMapSize, data[1] % dm::kMapSize};
        const std::size_t from = dm::tileOffset(data[2] % dm::kMapSize, data[3] % dm::kMapSize);
        std::copy_n(level.bytes().begin() + static_cast<std::ptrdiff_t>(from), 4,
                    level.bytes().begin() +
                        static_cast<std::ptrdiff_t>(dm::tileOffset(edited.x, edited.y)));
        dm::rebuildReliefTiles(mesh, level, {edited});
        const dm::ReliefMesh full = dm::buildReliefMesh(level);
        if (mesh.faces != full.faces || mesh.markers != full.markers)
            std::abort();
    }
    return 0;
}
