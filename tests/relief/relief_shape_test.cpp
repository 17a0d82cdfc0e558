// The shape of single tiles and steps, on small levels built in solid rock or open floor.

#include "fixtures/level/level_builder.h"
#include "mesh_probe.h"
#include "relief/mesh_closure.h"
#include "relief/tile_shape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dm {
namespace {

using fixtures::LevelBuilder;
using testing::Box;
using testing::facesIn;
using testing::normalOf;
using testing::tileBox;
using testing::totalArea;

constexpr float kScale = 4.0F; // the default: a tile edge is 4 height steps
constexpr float kNear = 1e-5F;

float steps(float z) {
    return z * kScale;
}

// The box of the line x = const from y0 to y1, or y = const from x0 to x1.
Box lineAtX(float x, float y0, float y1) {
    return {x, x, y0, y1};
}
Box lineAtY(float y, float x0, float x1) {
    return {x0, x1, y, y};
}

struct SideCase {
    const char* name;
    Box line;
    Vec3 inward; // toward the open tile
};

TEST(ReliefShape, OpenTileInSolidRockHasOneFloorAndFourWallsUpToTheTop) {
    for (int height : {0, 7, 15}) {
        SCOPED_TRACE(height);
        LevelBuilder builder;
        builder.tile(20, 30, 1, static_cast<std::uint32_t>(height));
        const ReliefMesh mesh = buildReliefMesh(builder.level());

        const auto floor = facesIn(mesh, FaceKind::Floor, {0, 64, 0, 64});
        ASSERT_EQ(floor.size(), 2U);
        EXPECT_NEAR(totalArea(floor), 1.0F, kNear);
        for (const ReliefFace& face : floor)
            for (const Vec3& corner : face.corners) {
                EXPECT_NEAR(steps(corner.z), static_cast<float>(height), kNear);
                EXPECT_TRUE(corner.x >= 20 && corner.x <= 21 && corner.y >= 30 && corner.y <= 31);
            }

        const float wallHeight = static_cast<float>(kSolidTopHeight - height) / kScale;
        const std::vector<SideCase> sides{{"west", lineAtX(20, 30, 31), {1, 0, 0}},
                                          {"east", lineAtX(21, 30, 31), {-1, 0, 0}},
                                          {"south", lineAtY(30, 20, 21), {0, 1, 0}},
                                          {"north", lineAtY(31, 20, 21), {0, -1, 0}}};
        std::size_t wallsAtTile = 0;
        for (const SideCase& side : sides) {
            SCOPED_TRACE(side.name);
            const auto walls = facesIn(mesh, FaceKind::Wall, side.line);
            wallsAtTile += walls.size();
            EXPECT_NEAR(totalArea(walls), wallHeight, kNear);
            for (const ReliefFace& wall : walls) {
                const Vec3 n = normalOf(wall);
                EXPECT_GT(n.x * side.inward.x + n.y * side.inward.y, 0.0F);
                for (const Vec3& corner : wall.corners) {
                    EXPECT_GE(steps(corner.z), static_cast<float>(height) - kNear);
                    EXPECT_LE(steps(corner.z), kSolidTopHeight + kNear);
                }
            }
        }
        // Every other wall is the skirt at the map's edge.
        const auto inside = facesIn(mesh, FaceKind::Wall, {0.5F, 63.5F, 0.5F, 63.5F});
        EXPECT_EQ(inside.size(), wallsAtTile);

        const MeshClosure closure = meshClosure(mesh);
        EXPECT_EQ(closure.openEdges, 0U);
        EXPECT_EQ(closure.edgesOfFourOrMore, 0U);
    }
}

TEST(ReliefShape, NeighboursAtThreeAndFiveMeetInOneStepWallOfTwoFacingTheLowerFloor) {
    LevelBuilder builder;
    builder.tile(10, 10, 1, 3).tile(11, 10, 1, 5);
    const ReliefMesh mesh = buildReliefMesh(builder.level());
    const auto walls = facesIn(mesh, FaceKind::Wall, lineAtX(11, 10, 11));
    ASSERT_FALSE(walls.empty());
    EXPECT_NEAR(totalArea(walls), 2.0F / kScale, kNear);
    for (const ReliefFace& wall : walls) {
        EXPECT_LT(normalOf(wall).x, 0.0F); // toward the floor at 3, none toward the one at 5
        for (const Vec3& corner : wall.corners) {
            EXPECT_GE(steps(corner.z), 3 - kNear);
            EXPECT_LE(steps(corner.z), 5 + kNear);
        }
    }
    EXPECT_EQ(meshClosure(mesh).openEdges, 0U);
}

// A diagonal or slope tile at height 6 amid open floor at 6: its floor's corners by their rise
// above 6 (in steps; -1 where the floor has no corner), its block top and the walls in its square.
struct ShapeCase {
    std::uint32_t type;
    std::array<int, 4> floorRise; // SW, SE, NE, NW
    float floorArea;              // seen from above
    bool blockTop;
    float wallArea; // tile edge × height steps
};

constexpr int kNone = -1;
constexpr float kDiagonalWalls = 1.41421356F * 10 + 2 * 10; // the diagonal and two closed sides

const std::array<ShapeCase, 8> kShapeCases{{
    {2, {0, 0, 0, kNone}, 0.5F, true, kDiagonalWalls},  // open SE
    {3, {0, 0, kNone, 0}, 0.5F, true, kDiagonalWalls},  // open SW
    {4, {kNone, 0, 0, 0}, 0.5F, true, kDiagonalWalls},  // open NE
    {5, {0, kNone, 0, 0}, 0.5F, true, kDiagonalWalls},  // open NW
    {6, {0, 0, 1, 1}, 1.0F, false, 0.5F + 0.5F + 1.0F}, // up to the north
    {7, {1, 1, 0, 0}, 1.0F, false, 2.0F},               // up to the south
    {8, {0, 1, 1, 0}, 1.0F, false, 2.0F},               // up to the east
    {9, {1, 0, 0, 1}, 1.0F, false, 2.0F},               // up to the west
}};

// The rise the case gives a point of the tile's square: its corners' rises, in between linearly.
float riseAt(const ShapeCase& shape, float dx, float dy) {
    const auto rise = [&](int corner) { return static_cast<float>(shape.floorRise[corner]); };
    const float south = rise(0) + (rise(1) - rise(0)) * dx;
    const float north = rise(3) + (rise(2) - rise(3)) * dx;
    return south + (north - south) * dy;
}

TEST(ReliefShape, DiagonalsAndSlopesGiveTheirFloorsBlocksAndWalls) {
    constexpr int x = 30;
    constexpr int y = 40;
    constexpr int height = 6;
    for (const ShapeCase& shape : kShapeCases) {
        SCOPED_TRACE(shape.type);
        LevelBuilder builder;
        builder.fillTiles(x - 2, y - 2, x + 2, y + 2, 1, height).tile(x, y, shape.type, height);
        const ReliefMesh mesh = buildReliefMesh(builder.level());

        const auto floor = facesIn(mesh, FaceKind::Floor, tileBox(x, y));
        float seenFromAbove = 0;
        for (const ReliefFace& face : floor) {
            const Vec3 n = normalOf(face);
            EXPECT_GT(n.z, 0.0F);
            seenFromAbove += n.z / 2;
            for (const Vec3& corner : face.corners) {
                const float dx = corner.x - x;
                const float dy = corner.y - y;
                // The floor never reaches a corner it has none at (a diagonal's closed one).
                constexpr std::array<int, 4> kCornerOf{0, 1, 3, 2}; // SW, SE, NW, NE
                const int atCorner = kCornerOf[(dx > 0.5F ? 1 : 0) + (dy > 0.5F ? 2 : 0)];
                if (std::fabs(dx - 0.5F) > 0.4F && std::fabs(dy - 0.5F) > 0.4F) {
                    EXPECT_NE(shape.floorRise[atCorner], kNone);
                }
                if (shape.type >= 6)
                    EXPECT_NEAR(steps(corner.z), height + riseAt(shape, dx, dy), kNear);
                else
                    EXPECT_NEAR(steps(corner.z), height, kNear);
            }
        }
        EXPECT_NEAR(seenFromAbove, shape.floorArea, kNear);

        const auto top = facesIn(mesh, FaceKind::SolidTop, tileBox(x, y));
        EXPECT_NEAR(totalArea(top), shape.blockTop ? 0.5F : 0.0F, kNear);
        for (const ReliefFace& face : top)
            for (const Vec3& corner : face.corners)
                EXPECT_NEAR(steps(corner.z), kSolidTopHeight, kNear);

        EXPECT_NEAR(totalArea(facesIn(mesh, FaceKind::Wall, tileBox(x, y))),
                    shape.wallArea / kScale, 1e-4F);
        EXPECT_EQ(meshClosure(mesh).openEdges, 0U);
    }
}

TEST(ReliefShape, OppositeSlopesSideBySideMeetHalfAStepUpInTheMiddleOfTheirSide) {
    LevelBuilder builder;
    builder.fillTiles(9, 9, 12, 12, 1, 4).tile(10, 10, 6, 4).tile(11, 10, 7, 4);
    const ReliefMesh mesh = buildReliefMesh(builder.level());
    const auto walls = facesIn(mesh, FaceKind::Wall, lineAtX(11, 10, 11));
    ASSERT_EQ(walls.size(), 2U);
    // One triangle faces each slope where the other stands higher: east in the north half.
    for (const ReliefFace& wall : walls) {
        const float middleY = (wall.corners[0].y + wall.corners[1].y + wall.corners[2].y) / 3;
        EXPECT_EQ(normalOf(wall).x > 0, middleY > 10.5F);
        EXPECT_NEAR(testing::areaOf(wall), 0.5F * 0.5F * 1.0F / kScale, kNear);
    }
    const MeshClosure closure = meshClosure(mesh);
    EXPECT_EQ(closure.openEdges, 0U);
    EXPECT_EQ(closure.degenerateFaces, 0U);
}

TEST(ReliefShape, TilesShowTheirFlagsAndTypesWithoutMeaningAreWarningBlocks) {
    LevelBuilder builder;
    builder.tile(5, 5, 1, 2).tile(6, 5, 12, 2);
    builder.level().setTile(5, 5, TileWord::SpecialLight, 1);
    builder.level().setTile(5, 5, TileWord::DoorBit, 1);
    const ReliefMesh mesh = buildReliefMesh(builder.level());
    for (const ReliefFace& face : facesIn(mesh, FaceKind::Floor, tileBox(5, 5)))
        EXPECT_EQ(face.marks, kMarkSpecialLight | kMarkDoor);
    const auto warning = facesIn(mesh, FaceKind::SolidTop, tileBox(6, 5));
    ASSERT_EQ(warning.size(), 2U);
    for (const ReliefFace& face : warning) {
        EXPECT_EQ(face.colour, kUnknownTileColour);
        EXPECT_EQ(face.marks, kMarkUnknownType);
    }
    // The step down from the warning block to the floor is a shade darker than the block.
    for (const ReliefFace& wall : facesIn(mesh, FaceKind::Wall, lineAtX(6, 5, 6)))
        EXPECT_EQ(wall.colour, darker(kUnknownTileColour));
}

} // namespace
} // namespace dm
