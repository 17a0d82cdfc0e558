#pragma once
// Whether a relief mesh is closed: every edge, compared exactly on the mesh's grid, is met by as
// many faces running along it one way as the other. Where four tops meet at a corner like the
// squares of a chess board, one edge of the corner's column is met by four walls, two each way;
// everywhere else a closed edge is met by exactly two faces.

#include "relief_mesh.h"

#include <cstddef>

namespace dm {

struct MeshClosure {
    std::size_t edges = 0;
    std::size_t openEdges = 0; // met by more faces one way than the other
    std::size_t edgesOfFourOrMore = 0;
    std::size_t nonFiniteVertices = 0;
    std::size_t degenerateFaces = 0; // two corners on the same grid point
};

MeshClosure meshClosure(const ReliefMesh& mesh);

} // namespace dm
