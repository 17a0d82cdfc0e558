#include "relief_mesh.h"

#include "object_markers.h"
#include "relief_walls.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace dm {
namespace {

constexpr float kSmallestScale = 0.25F;
constexpr float kLargestScale = 64.0F;
constexpr int kTileCount = kMapSize * kMapSize;
// The centre of the base, where its fan of triangles meets.
constexpr GridPoint kBaseCentre{kMapSize, kMapSize, kBase2};

float validScale(float stepsPerTileEdge) {
    if (!std::isfinite(stepsPerTileEdge))
        return ReliefOptions{}.stepsPerTileEdge;
    return std::clamp(stepsPerTileEdge, kSmallestScale, kLargestScale);
}

Side opposite(Side side) {
    switch (side) {
    case Side::South:
        return Side::North;
    case Side::North:
        return Side::South;
    case Side::East:
        return Side::West;
    default:
        return Side::East;
    }
}

Point neighbourAcross(int x, int y, Side side) {
    switch (side) {
    case Side::South:
        return {x, y - 1};
    case Side::North:
        return {x, y + 1};
    case Side::East:
        return {x + 1, y};
    default:
        return {x - 1, y};
    }
}

constexpr SideSurface kBaseSurface{{kBase2, kBase2}, {}};

// Calls `visit` with the tile and each of its eight neighbours on the map.
template <typename Visit> void forTilesAround(Point tile, Visit visit) {
    for (int y = tile.y - 1; y <= tile.y + 1; ++y)
        for (int x = tile.x - 1; x <= tile.x + 1; ++x)
            if (isTileOnMap(x, y))
                visit(Point{x, y});
}

// What chunks are built from: the shapes of their tiles and of their neighbours, and the levels
// of their corners, each read once. Only what the chunks look at is read, so rebuilding the
// chunks around one tile reads a few tiles, not all 4096; the whole level is read in one pass.
class ShapeTables {
  public:
    ShapeTables(const LevelBlock& level, Rgb wallColour, const std::vector<Point>& chunks)
        : shapeSlots_(std::make_unique<std::size_t[]>(kTileCount)),
          cornerSlots_(std::make_unique<std::size_t[]>(kCornersPerRow * kCornersPerRow)) {
        if (chunks.size() == kTileCount)
            readAll(level, wallColour);
        else
            readAround(level, wallColour, chunks);
    }

    const TileShape& shape(int x, int y) const {
        return shapes_[shapeSlots_[y * kMapSize + x] - 1];
    }
    // The levels at the corner of the grid at (x, y), 0 … 64 each.
    const CornerLevels& corner(int x, int y) const {
        return corners_[cornerSlots_[y * kCornersPerRow + x] - 1];
    }

  private:
    // A slot holds the place of its entry plus one, so that the tables of slots start as zeros.
    static constexpr std::size_t kUnread = 0;

    // Every tile and corner, in order: the whole level's chunks.
    void readAll(const LevelBlock& level, Rgb wallColour) {
        shapes_.reserve(kTileCount);
        for (std::size_t i = 0; i < kTileCount; ++i) {
            shapes_.push_back(tileShape(level, static_cast<int>(i % kMapSize),
                                        static_cast<int>(i / kMapSize), wallColour));
            shapeSlots_[i] = i + 1;
        }
        corners_.reserve(kCornersPerRow * kCornersPerRow);
        for (int y = 0; y < kCornersPerRow; ++y)
            for (int x = 0; x < kCornersPerRow; ++x) {
                corners_.push_back(cornerLevels(tilesAroundCorner(x, y)));
                cornerSlots_[y * kCornersPerRow + x] = corners_.size();
            }
    }

    // The 3 x 3 tiles and the 2 x 2 corners each chunk looks at, each read once.
    void readAround(const LevelBlock& level, Rgb wallColour, const std::vector<Point>& chunks) {
        shapes_.reserve(std::min<std::size_t>(kTileCount, 9 * chunks.size()));
        corners_.reserve(std::min<std::size_t>(kCornersPerRow * kCornersPerRow, 4 * chunks.size()));
        for (const Point chunk : chunks)
            forTilesAround(chunk, [&](Point tile) {
                std::size_t& slot = shapeSlots_[tile.y * kMapSize + tile.x];
                if (slot == kUnread) {
                    shapes_.push_back(tileShape(level, tile.x, tile.y, wallColour));
                    slot = shapes_.size();
                }
            });
        for (const Point chunk : chunks)
            for (int y = chunk.y; y <= chunk.y + 1; ++y)
                for (int x = chunk.x; x <= chunk.x + 1; ++x) {
                    std::size_t& slot = cornerSlots_[y * kCornersPerRow + x];
                    if (slot == kUnread) {
                        corners_.push_back(cornerLevels(tilesAroundCorner(x, y)));
                        slot = corners_.size();
                    }
                }
    }

    std::array<const TileShape*, 4> tilesAroundCorner(int x, int y) const {
        const auto at = [this](int tileX, int tileY) {
            return isTileOnMap(tileX, tileY) ? &shape(tileX, tileY) : nullptr;
        };
        return {at(x - 1, y - 1), at(x, y - 1), at(x - 1, y), at(x, y)};
    }

    std::unique_ptr<std::size_t[]> shapeSlots_;
    std::vector<TileShape> shapes_;
    std::unique_ptr<std::size_t[]> cornerSlots_;
    std::vector<CornerLevels> corners_;
};

class ChunkBuilder {
  public:
    ChunkBuilder(const ShapeTables& tables, int x, int y, Rgb baseColour, FaceSink& sink)
        : tables_(tables), x_(x), y_(y), shape_(shapeAt(x, y)), baseColour_(baseColour),
          sink_(sink) {}

    void build() {
        addTop();
        addSide(Side::East);
        addSide(Side::North);
        if (x_ == 0)
            addSide(Side::West);
        if (y_ == 0)
            addSide(Side::South);
    }

  private:
    const TileShape& shapeAt(int x, int y) const { return tables_.shape(x, y); }

    GridPoint corner(Corner c, int height2) const { return cornerPoint(x_, y_, c, height2); }

    const CornerLevels& levelsAt(Corner c) const {
        const GridPoint at = corner(c, 0);
        return tables_.corner(at.x2 / 2, at.y2 / 2);
    }

    // What lies across a side: the neighbour's side, or the base beyond the map's edge.
    SideSurface surfaceAcross(Side side) const {
        const Point n = neighbourAcross(x_, y_, side);
        return isTileOnMap(n.x, n.y) ? sideSurface(shapeAt(n.x, n.y), opposite(side))
                                     : kBaseSurface;
    }

    void addTop() {
        if (shape_.form == TileForm::Diagonal) {
            addDiagonal();
            return;
        }
        const bool block = shape_.form == TileForm::Block;
        const Rgb colour = block ? shape_.blockColour : shape_.floorColour;
        const FaceKind kind = block ? FaceKind::SolidTop : FaceKind::Floor;
        const auto at = [this](Corner c) { return corner(c, shape_.corner2[c]); };
        // Only a slope's side rises, so only a slope's top can cross a neighbour's.
        if (shape_.form != TileForm::Slope || !crossesAnyNeighbour()) {
            sink_.triangle(at(SouthWest), at(SouthEast), at(NorthEast), colour, kind, shape_.marks);
            sink_.triangle(at(SouthWest), at(NorthEast), at(NorthWest), colour, kind, shape_.marks);
            return;
        }
        // The outline counter-clockwise, with the middle of each side a neighbour crosses, in a
        // fan around the centre: a top is a plane, so its centre lies at the mean of two corners.
        std::array<GridPoint, 8> outline;
        int count = 0;
        for (Corner c : {SouthWest, SouthEast, NorthEast, NorthWest}) {
            const GridPoint start = at(c);
            outline[count++] = start;
            if (crosses(static_cast<Side>(c))) { // the side leaving corner c counter-clockwise
                const GridPoint end = at(static_cast<Corner>((c + 1) % 4));
                outline[count++] = {(start.x2 + end.x2) / 2, (start.y2 + end.y2) / 2,
                                    (start.z2 + end.z2) / 2};
            }
        }
        const GridPoint centre{x_ * 2 + 1, y_ * 2 + 1,
                               (shape_.corner2[SouthWest] + shape_.corner2[NorthEast]) / 2};
        for (int i = 0; i < count; ++i)
            sink_.triangle(centre, outline[i], outline[(i + 1) % count], colour, kind,
                           shape_.marks);
    }

    bool crosses(Side side) const {
        return surfacesCross(sideSurface(shape_, side), surfaceAcross(side));
    }
    bool crossesAnyNeighbour() const {
        return crosses(Side::South) || crosses(Side::East) || crosses(Side::North) ||
               crosses(Side::West);
    }

    // The open half at the floor, the closed half at the top, the wall between them facing the
    // open corner.
    void addDiagonal() {
        const int open = shape_.openCorner;
        const auto at = [open](int turn) { return static_cast<Corner>((open + turn) % 4); };
        const int floor = shape_.floor2;
        sink_.triangle(corner(at(3), floor), corner(at(0), floor), corner(at(1), floor),
                       shape_.floorColour, FaceKind::Floor, shape_.marks);
        sink_.triangle(corner(at(1), kSolidTop2), corner(at(2), kSolidTop2),
                       corner(at(3), kSolidTop2), shape_.blockColour, FaceKind::SolidTop,
                       shape_.marks);
        addWall(sink_, corner(at(1), 0), corner(at(3), 0), {{floor, floor}, shape_.floorColour},
                {{kSolidTop2, kSolidTop2}, shape_.blockColour}, levelsAt(at(1)), levelsAt(at(3)));
    }

    // The wall along a side, or the skirt where the side is the map's edge. Along the south and
    // north sides the wall runs to the east with the north on its left; along the east and west
    // sides to the north with the west on its left.
    void addSide(Side side) {
        const auto ends = cornersOf(side);
        const GridPoint from = corner(ends[0], 0);
        const GridPoint to = corner(ends[1], 0);
        const SideSurface mine = sideSurface(shape_, side);
        const SideSurface across = surfaceAcross(side);
        const Point n = neighbourAcross(x_, y_, side);
        if (!isTileOnMap(n.x, n.y))
            addBase(from, to);
        else if (mine.height2 == across.height2)
            return; // one top goes on into the other
        const bool mineOnLeft = side == Side::South || side == Side::East;
        addWall(sink_, from, to, mineOnLeft ? mine : across, mineOnLeft ? across : mine,
                levelsAt(ends[0]), levelsAt(ends[1]));
    }

    // The base's triangle under an edge of the map, facing down.
    void addBase(GridPoint from, GridPoint to) {
        from.z2 = kBase2;
        to.z2 = kBase2;
        const long turn = static_cast<long>(from.x2 - kBaseCentre.x2) * (to.y2 - kBaseCentre.y2) -
                          static_cast<long>(from.y2 - kBaseCentre.y2) * (to.x2 - kBaseCentre.x2);
        if (turn > 0)
            sink_.triangle(kBaseCentre, to, from, baseColour_, FaceKind::Base);
        else
            sink_.triangle(kBaseCentre, from, to, baseColour_, FaceKind::Base);
    }

    const ShapeTables& tables_;
    int x_;
    int y_;
    const TileShape& shape_;
    Rgb baseColour_;
    FaceSink& sink_;
};

void buildTile(ReliefMesh& mesh, const LevelBlock& level, const ShapeTables& tables, Point tile) {
    const int index = tile.y * kMapSize + tile.x;
    auto& faces = mesh.faces[index];
    faces.clear();
    FaceSink sink(faces, mesh.options.stepsPerTileEdge);
    ChunkBuilder(tables, tile.x, tile.y, darker(mesh.options.wallColour), sink).build();
    auto& markers = mesh.markers[index];
    markers.clear();
    addTileMarkers(level, tile, mesh.options, markers);
}

} // namespace

GridPoint toGrid(const Vec3& vertex, float stepsPerTileEdge) {
    return {static_cast<int>(std::lround(vertex.x * 2)),
            static_cast<int>(std::lround(vertex.y * 2)),
            static_cast<int>(std::lround(vertex.z * 2 * stepsPerTileEdge))};
}

ReliefMesh buildReliefMesh(const LevelBlock& level, const ReliefOptions& options) {
    ReliefMesh mesh;
    mesh.options = options;
    rebuildReliefMesh(mesh, level);
    return mesh;
}

void rebuildReliefMesh(ReliefMesh& mesh, const LevelBlock& level) {
    mesh.options.stepsPerTileEdge = validScale(mesh.options.stepsPerTileEdge);
    mesh.faces.resize(kTileCount);
    mesh.markers.resize(kTileCount);
    std::vector<Point> chunks;
    chunks.reserve(kTileCount);
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x)
            chunks.push_back({x, y});
    const ShapeTables tables(level, mesh.options.wallColour, chunks);
    for (const Point chunk : chunks)
        buildTile(mesh, level, tables, chunk);
}

void rebuildReliefTiles(ReliefMesh& mesh, const LevelBlock& level,
                        const std::vector<Point>& tiles) {
    if (mesh.faces.size() != kTileCount) {
        rebuildReliefMesh(mesh, level);
        return;
    }
    // The chunks around each edited tile.
    std::vector<Point> chunks;
    std::vector<bool> chosen(kTileCount);
    for (const Point& edited : tiles) {
        if (!isTileOnMap(edited.x, edited.y))
            continue;
        auto& markers = mesh.markers[edited.y * kMapSize + edited.x];
        markers.clear();
        addTileMarkers(level, edited, mesh.options, markers);
        forTilesAround(edited, [&](Point tile) {
            if (!chosen[tile.y * kMapSize + tile.x]) {
                chosen[tile.y * kMapSize + tile.x] = true;
                chunks.push_back(tile);
            }
        });
    }
    const ShapeTables tables(level, mesh.options.wallColour, chunks);
    for (const Point chunk : chunks)
        buildTile(mesh, level, tables, chunk);
}

} // namespace dm
