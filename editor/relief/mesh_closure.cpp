/*
 * Counts a mesh's edges by snapping the corners of each finite face to the grid, recording each
 * edge with its lower end first and the face's direction along it, then walking the sorted list in
 * runs of one edge each.
 */
#include "mesh_closure.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace dm {

MeshClosure meshClosure(const ReliefMesh& mesh) {
    MeshClosure closure;
    // Each face's edges with their lower end first, and whether the face runs along it forward.
    std::vector<std::tuple<GridPoint, GridPoint, bool>> edges;
    const float scale = mesh.options.stepsPerTileEdge;
    for (const auto& chunk : mesh.faces)
        for (const ReliefFace& face : chunk) {
            std::array<GridPoint, 3> grid;
            bool finite = true;
            for (int i = 0; i < 3; ++i) {
                const Vec3& v = face.corners[i];
                // Each non-finite corner adds one; the face's edges are then left out.
                if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
                    ++closure.nonFiniteVertices;
                    finite = false;
                }
                grid[i] = toGrid(v, scale);
            }
            if (!finite)
                continue;
            // A degenerate face still adds its edges; one with equal ends is never flagged
            // forward, since a < b fails.
            if (grid[0] == grid[1] || grid[1] == grid[2] || grid[2] == grid[0])
                ++closure.degenerateFaces;
            for (int i = 0; i < 3; ++i) {
                const GridPoint& a = grid[i];
                const GridPoint& b = grid[(i + 1) % 3];
                edges.emplace_back(std::min(a, b), std::max(a, b), a < b);
            }
        }
    // Tuples sort by their ends first, so every copy of an edge ends up next to the others.
    std::sort(edges.begin(), edges.end());
    for (auto first = edges.begin(); first != edges.end();) {
        const auto sameEdge = [&first](const auto& edge) {
            return std::get<0>(edge) == std::get<0>(*first) &&
                   std::get<1>(edge) == std::get<1>(*first);
        };
        const auto last = std::find_if_not(first, edges.end(), sameEdge);
        const auto forward =
            std::count_if(first, last, [](const auto& e) { return std::get<2>(e); });
        ++closure.edges;
        // Example: one face each way gives 2 × 1 = 2, closed; two forward and none back gives 4 ≠
        // 2, open.
        if (2 * forward != last - first)
            ++closure.openEdges;
        if (last - first >= 4)
            ++closure.edgesOfFourOrMore;
        first = last;
    }
    return closure;
}

} // namespace dm
