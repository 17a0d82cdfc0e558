#pragma once
// The relief mesh kept in step with the level in memory. After each edit it compares the level
// with the bytes it last built from: the tiles whose words changed are rebuilt with their
// neighbourhood only, and when any object's record changed every tile's markers are read again
// (cheap beside the faces). A level that differs from what it saw in most of its tiles is built
// whole.

#include "relief_mesh.h"

#include <memory>
#include <vector>

namespace dm {

class ReliefFollower {
  public:
    explicit ReliefFollower(const ReliefOptions& options = {});

    const ReliefMesh& mesh() const { return mesh_; }

    // Brings the mesh in step with `level`; false when nothing it shows changed.
    bool follow(const LevelBlock& level);
    // The tiles whose words changed at the last follow (all 4096 after a whole build).
    const std::vector<Point>& changedTiles() const { return changedTiles_; }

    // New options: the markers only for another selected object, all of the mesh otherwise.
    void setOptions(const ReliefOptions& options, const LevelBlock& level);

  private:
    void buildWhole(const LevelBlock& level);
    void readMarkers(const LevelBlock& level);

    ReliefMesh mesh_;
    std::unique_ptr<LevelBlock> seen_; // none until the first follow
    std::vector<Point> changedTiles_;
};

} // namespace dm
