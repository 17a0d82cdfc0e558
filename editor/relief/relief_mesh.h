#pragma once
// The level's shape as a triangle mesh for the 3D relief view: floors, solid blocks, walls, the
// skirt around the map and its base, and the markers of the objects lying on tiles. Built from the
// level's bytes alone. The mesh is closed: every edge is met by as many faces going one way as
// the other, so no gap shows through from any side.
//
// Axes: x grows to the east and y to the north (map row 63 is the north edge), one unit a tile
// edge; tile (x, y) covers [x, x + 1] × [y, y + 1]. z is the height in height steps divided by
// `stepsPerTileEdge`.

#include "level/level_block.h"
#include "uicore/rgb_surface.h"
#include "view/map_view.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dm {

// Solid blocks reach one step above the highest floor.
inline constexpr int kSolidTopHeight = 16;
// The base under the map lies a step below the lowest floor, so the skirt never vanishes.
inline constexpr int kBaseHeight = -1;
// The colour of blocks of tile types 10 … 15, which the editor gives no meaning.
inline constexpr Rgb kUnknownTileColour{255, 0, 255};

struct ReliefOptions {
    // Height steps that make one tile edge: the vertical scale. Kept within 0.25 … 64.
    float stepsPerTileEdge = 4.0F;
    // The colour of solid tiles, as on the map.
    Rgb wallColour = kGreyWallColour;
    // The object the tree has selected; 0 for none.
    ObjectIndex selectedObject = 0;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

enum class FaceKind : std::uint8_t {
    Floor,    // an open tile, the open half of a diagonal, a slope
    SolidTop, // the top of a solid block or of a diagonal's closed half
    Wall,     // a step between two tops, a diagonal's wall, the skirt at the map's edge
    Base,     // the bottom under the map
};

// A face that names the tile it covers: a floor or the top of a block.
constexpr bool isTop(FaceKind kind) {
    return kind == FaceKind::Floor || kind == FaceKind::SolidTop;
}

// The tile flags a top face shows, as bits of ReliefFace::marks.
enum TileMark : std::uint8_t {
    kMarkSpecialLight = 1,
    kMarkNoMagic = 2,
    kMarkDoor = 4,
    kMarkUnknownType = 8,
};

// One triangle, counter-clockwise seen from the air side.
struct ReliefFace {
    std::array<Vec3, 3> corners;
    Rgb colour;
    FaceKind kind = FaceKind::Floor;
    std::uint8_t marks = 0;
    friend bool operator==(const ReliefFace&, const ReliefFace&) = default;
};

enum class MarkerKind : std::uint8_t { Creature, Item, Trap };

struct ObjectMarker {
    ObjectIndex object = 0;
    Vec3 position;
    MarkerKind kind = MarkerKind::Item;
    bool selected = false;
    friend bool operator==(const ObjectMarker&, const ObjectMarker&) = default;
};

// The mesh in one chunk per tile, index y · 64 + x. A tile's chunk holds its top faces, its
// diagonal wall, the walls on its east and north sides, and on the map's edge its skirt and the
// base under it; its markers are those of the objects in its chain.
struct ReliefMesh {
    ReliefOptions options;
    std::vector<std::vector<ReliefFace>> faces;
    std::vector<std::vector<ObjectMarker>> markers;
};

ReliefMesh buildReliefMesh(const LevelBlock& level, const ReliefOptions& options = {});

// Builds every chunk again in place, keeping the chunks' storage.
void rebuildReliefMesh(ReliefMesh& mesh, const LevelBlock& level);

// After an edit of `tiles` (tiles off the map are skipped): the chunks of the tiles around each
// (a tile's shape reaches its neighbours' walls and corners) and the markers of each. The result
// equals a full build as long as `tiles` holds every tile whose word or chain changed.
void rebuildReliefTiles(ReliefMesh& mesh, const LevelBlock& level, const std::vector<Point>& tiles);

// A tile's position (0, 0)…(64, 64) in units of half a tile, heights in half steps: the grid every
// vertex of the mesh lies on, where edges are compared exactly.
struct GridPoint {
    int x2 = 0;
    int y2 = 0;
    int z2 = 0;
    auto operator<=>(const GridPoint&) const = default;
};

// The grid point of a vertex of the mesh.
GridPoint toGrid(const Vec3& vertex, float stepsPerTileEdge);

} // namespace dm
