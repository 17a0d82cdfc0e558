/*
 * Test helpers for reading a relief mesh: finding the faces of one kind inside a box, measuring
 * them, making a unit tile box, and filling a level from a seed. facesIn scans every chunk of
 * mesh.faces and keeps a face only when all three corners pass inBox. normalOf feeds areaOf, and
 * areaOf feeds totalArea.
 */
#include "mesh_probe.h"

#include <cmath>
#include <random>

namespace dm::testing {
namespace {

// Lets corners that sit on a bound still count after float rounding. Only x and y are checked;
// height never excludes a face.
constexpr float kSlack = 1e-4F;

bool inBox(const Vec3& v, const Box& box) {
    return v.x >= box.x0 - kSlack && v.x <= box.x1 + kSlack && v.y >= box.y0 - kSlack &&
           v.y <= box.y1 + kSlack;
}

} // namespace

std::vector<ReliefFace> facesIn(const ReliefMesh& mesh, FaceKind kind, const Box& box) {
    std::vector<ReliefFace> found;
    for (const auto& chunk : mesh.faces)
        for (const ReliefFace& face : chunk)
            if (face.kind == kind && inBox(face.corners[0], box) && inBox(face.corners[1], box) &&
                inBox(face.corners[2], box))
                found.push_back(face);
    return found;
}

Vec3 normalOf(const ReliefFace& face) {
    const auto& [a, b, c] = face.corners;
    const Vec3 u{b.x - a.x, b.y - a.y, b.z - a.z};
    const Vec3 v{c.x - a.x, c.y - a.y, c.z - a.z};
    // Cross product of the two edges leaving corner a. Its direction follows the corner order by
    // the right-hand rule.
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

float areaOf(const ReliefFace& face) {
    const Vec3 n = normalOf(face);
    // Half the cross product's length. For corners (0,0,0), (1,0,0), (0,1,0), n is (0,0,1) and the
    // area is 0.5.
    return std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z) / 2;
}

float totalArea(const std::vector<ReliefFace>& faces) {
    float sum = 0;
    for (const ReliefFace& face : faces)
        sum += areaOf(face);
    return sum;
}

Box tileBox(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(x + 1), static_cast<float>(y),
            static_cast<float>(y + 1)};
}

LevelBlock randomLevel(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    LevelBlock level;
    // std::mt19937 is fully specified, so one seed always gives the same bytes on any platform.
    for (auto& b : level.bytes())
        b = static_cast<std::uint8_t>(byte(random));
    return level;
}

} // namespace dm::testing
