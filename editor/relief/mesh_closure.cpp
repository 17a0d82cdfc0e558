#include "mesh_closure.h"

#include <cmath>
#include <map>
#include <utility>

namespace dm {

MeshClosure meshClosure(const ReliefMesh& mesh) {
    MeshClosure closure;
    struct Use {
        int forward = 0;
        int backward = 0;
    };
    std::map<std::pair<GridPoint, GridPoint>, Use> edges;
    const float scale = mesh.options.stepsPerTileEdge;
    for (const auto& chunk : mesh.faces)
        for (const ReliefFace& face : chunk) {
            std::array<GridPoint, 3> grid;
            bool finite = true;
            for (int i = 0; i < 3; ++i) {
                const Vec3& v = face.corners[i];
                if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
                    ++closure.nonFiniteVertices;
                    finite = false;
                }
                grid[i] = toGrid(v, scale);
            }
            if (!finite)
                continue;
            if (grid[0] == grid[1] || grid[1] == grid[2] || grid[2] == grid[0])
                ++closure.degenerateFaces;
            for (int i = 0; i < 3; ++i) {
                const GridPoint& a = grid[i];
                const GridPoint& b = grid[(i + 1) % 3];
                if (a < b)
                    ++edges[{a, b}].forward;
                else
                    ++edges[{b, a}].backward;
            }
        }
    closure.edges = edges.size();
    for (const auto& [ends, use] : edges) {
        if (use.forward != use.backward)
            ++closure.openEdges;
        if (use.forward + use.backward >= 4)
            ++closure.edgesOfFourOrMore;
    }
    return closure;
}

} // namespace dm
