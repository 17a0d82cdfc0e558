/*
 * Finds what a ray meets in the relief by testing it against faces with a test that only counts
 * hits from the front. pickTile keeps the nearest hit across all chunks and turns its chunk index
 * back into a tile; floorHeightAt drops a vertical ray onto one tile's chunk and reads the height
 * from the hit distance.
 */
#include "relief_picking.h"

#include "relief_vector.h"

#include <limits>

namespace dm {
namespace {

constexpr float kParallel = 1e-9F;

// Where along the ray it meets the face from the face's front (Möller and Trumbore), if it does.
std::optional<float> frontHit(const ReliefFace& face, const Ray& ray) {
    const Vec3 edge1 = face.corners[1] - face.corners[0];
    const Vec3 edge2 = face.corners[2] - face.corners[0];
    // The corners run counter-clockwise from the air side, so this cross product points into the
    // air; a ray going along it, or grazing the face edge on, is seen from behind and skipped.
    if (dot(cross(edge1, edge2), ray.direction) >= 0.0F)
        return std::nullopt; // seen from behind or edge on
    const Vec3 p = cross(ray.direction, edge2);
    const float determinant = dot(edge1, p);
    if (std::abs(determinant) < kParallel)
        return std::nullopt;
    const float inverse = 1.0F / determinant;
    const Vec3 t = ray.origin - face.corners[0];
    const float u = dot(t, p) * inverse;
    if (u < 0.0F || u > 1.0F)
        return std::nullopt;
    const Vec3 q = cross(t, edge1);
    const float v = dot(ray.direction, q) * inverse;
    if (v < 0.0F || u + v > 1.0F)
        return std::nullopt;
    // Measured in lengths of ray.direction; zero or less means the face lies at or behind the
    // origin.
    const float distance = dot(edge2, q) * inverse;
    if (distance <= 0.0F)
        return std::nullopt;
    return distance;
}

} // namespace

std::optional<Point> pickTile(const ReliefMesh& mesh, const Ray& ray) {
    float nearest = std::numeric_limits<float>::infinity();
    std::optional<Point> tile;
    for (std::size_t chunk = 0; chunk < mesh.faces.size(); ++chunk)
        for (const ReliefFace& face : mesh.faces[chunk]) {
            const auto distance = frontHit(face, ray);
            if (!distance || *distance >= nearest)
                continue;
            nearest = *distance;
            const int index = static_cast<int>(chunk);
            // A nearer wall or base hides whatever lies behind it, so it clears the tile instead
            // of being passed over. With 64 tiles a row, chunk 130 gives tile (2, 2).
            tile = isTop(face.kind)
                       ? std::optional<Point>(Point{index % kMapSize, index / kMapSize})
                       : std::nullopt;
        }
    return tile;
}

std::optional<float> floorHeightAt(const ReliefMesh& mesh, Point tile) {
    if (!isTileOnMap(tile.x, tile.y) ||
        mesh.faces.size() != static_cast<std::size_t>(kMapSize * kMapSize))
        return std::nullopt;
    // Tops reach at most 16 steps, which is 64 units at the smallest scale of 0.25 steps per edge,
    // so this start lies above every top; with a unit downward direction, the hit's z is highest
    // minus its distance.
    const float highest = 1000.0F;
    const Ray down{{static_cast<float>(tile.x) + 0.5F, static_cast<float>(tile.y) + 0.5F, highest},
                   {0.0F, 0.0F, -1.0F}};
    float nearest = std::numeric_limits<float>::infinity();
    for (const ReliefFace& face : mesh.faces[tile.y * kMapSize + tile.x])
        if (isTop(face.kind))
            if (const auto distance = frontHit(face, down); distance && *distance < nearest)
                nearest = *distance;
    if (nearest == std::numeric_limits<float>::infinity())
        return std::nullopt;
    return highest - nearest;
}

} // namespace dm
