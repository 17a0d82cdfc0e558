#pragma once
// The vertical faces of the relief: the step between two neighbours' tops, a diagonal's wall and
// the skirt at the map's edge. A wall's ends stand on corners of the grid, where other walls may
// end at other heights; each wall's end is cut at every height any top has at that corner, so
// walls meeting there share their edges piece by piece.

#include "tile_shape.h"

#include <array>

namespace dm {

// Faces in grid space, put into a chunk in the mesh's coordinates.
class FaceSink {
  public:
    FaceSink(std::vector<ReliefFace>& chunk, float stepsPerTileEdge)
        : chunk_(chunk), zPerHalfStep_(0.5F / stepsPerTileEdge) {}
    void triangle(const GridPoint& a, const GridPoint& b, const GridPoint& c, Rgb colour,
                  FaceKind kind, std::uint8_t marks = 0) {
        chunk_.push_back({{vertex(a), vertex(b), vertex(c)}, colour, kind, marks});
    }

  private:
    // The mesh's coordinates of a grid point.
    Vec3 vertex(const GridPoint& p) const {
        return {static_cast<float>(p.x2) * 0.5F, static_cast<float>(p.y2) * 0.5F,
                static_cast<float>(p.z2) * zPerHalfStep_};
    }

    std::vector<ReliefFace>& chunk_;
    float zPerHalfStep_;
};

// The heights of every top at one corner of the grid, rising, each once. A corner on the map's
// edge also has the base, where the skirt ends.
struct CornerLevels {
    std::array<int, 9> height2{};
    int count = 0;
};
// The levels at one corner from the shapes of the four tiles around it: south-west, south-east,
// north-west and north-east of it, null for a tile off the map.
CornerLevels cornerLevels(const std::array<const TileShape*, 4>& around);

// The corners of the grid: 65 × 65, index cornerY · 65 + cornerX.
inline constexpr int kCornersPerRow = kMapSize + 1;

// A wall from grid point `from` to `to` (heights ignored) between the surface on its left and
// the one on its right (heights at `from` and `to`). It faces the lower side and takes the colour
// of the higher one, a shade darker; where the two cross at the middle it turns there.
void addWall(FaceSink& sink, GridPoint from, GridPoint to, const SideSurface& left,
             const SideSurface& right, const CornerLevels& atFrom, const CornerLevels& atTo);

} // namespace dm
