#pragma once
// The tile under a point of the 3D view: the first face of the relief a ray from the eye meets,
// seen from its front as the view draws it. A top (a floor, or the top of a block) names its tile;
// a wall or nothing at all names none.

#include "relief_camera.h"
#include "relief_mesh.h"

#include <optional>

namespace dm {

std::optional<Point> pickTile(const ReliefMesh& mesh, const Ray& ray);

// The height of the tile's floor in the mesh's units: the highest point of its tops at the middle
// of the tile, where the orbit centre and the walking eye stand. Nothing for a tile off the map.
std::optional<float> floorHeightAt(const ReliefMesh& mesh, Point tile);

} // namespace dm
