#pragma once
// Looking into a relief mesh in tests: the faces that lie in a region, their areas, where they
// face.

#include "relief/relief_mesh.h"

#include <vector>

namespace dm::testing {

// Faces of `kind` whose three corners all lie in the box (bounds included, a little slack).
struct Box {
    float x0, x1, y0, y1;
};
std::vector<ReliefFace> facesIn(const ReliefMesh& mesh, FaceKind kind, const Box& box);

Vec3 normalOf(const ReliefFace& face); // not unit length: twice the area
float areaOf(const ReliefFace& face);
float totalArea(const std::vector<ReliefFace>& faces);

// The box of one tile's square, and of the line between two tiles' squares.
Box tileBox(int x, int y);

// A level of random tile words and random objects, every byte from `seed`.
LevelBlock randomLevel(unsigned seed);

} // namespace dm::testing
