#pragma once
// The markers of the objects lying on a tile: its chain from FirstObject through Next, each
// object once (a damaged chain that comes back on itself ends there).

#include "relief_mesh.h"

namespace dm {

// Where an object lies: PosX and PosY are eighths of the tile (the marker stands in the middle of
// its eighth), Height is in eighths of a height step.
Vec3 markerPosition(const LevelBlock& level, ObjectIndex object, Point tile,
                    float stepsPerTileEdge);

MarkerKind markerKind(const LevelBlock& level, ObjectIndex object);

void addTileMarkers(const LevelBlock& level, Point tile, const ReliefOptions& options,
                    std::vector<ObjectMarker>& markers);

} // namespace dm
