// The mesh of any level is closed, and a rebuild around edited tiles equals a full build.

#include "levels/demo_levels.h"
#include "mesh_probe.h"
#include "relief/mesh_closure.h"

#include <gtest/gtest.h>

#include <random>

namespace dm {
namespace {

// A closed mesh has edges, none of them open, no non-finite vertex and no zero-area face.
void expectClosed(const ReliefMesh& mesh) {
    const MeshClosure closure = meshClosure(mesh);
    EXPECT_GT(closure.edges, 0U);
    EXPECT_EQ(closure.openEdges, 0U);
    EXPECT_EQ(closure.nonFiniteVertices, 0U);
    EXPECT_EQ(closure.degenerateFaces, 0U);
}

TEST(ReliefClosure, TheCheckFindsTheEdgesOfAMissingFace) {
    // An all-zero level still gives a mesh, so the check has something to find.
    ReliefMesh mesh = buildReliefMesh(LevelBlock{});
    expectClosed(mesh);
    // Removing one triangle from chunk 0 leaves each of its three edges without a partner face,
    // giving exactly 3 open edges.
    mesh.faces[0].pop_back();
    EXPECT_EQ(meshClosure(mesh).openEdges, 3U);
}

TEST(ReliefClosure, DemoLevelsGiveClosedMeshes) {
    for (const LevelBlock& level :
         {demo::showcaseLevel().level, demo::cavernLevel().level, demo::faultyLevel().demo.level}) {
        // The default scale of 4 and a fractional 1.5, so closure does not depend on height steps
        // landing on whole units.
        for (float scale : {4.0F, 1.5F}) {
            ReliefOptions options;
            options.stepsPerTileEdge = scale;
            expectClosed(buildReliefMesh(level, options));
        }
    }
}

TEST(ReliefClosure, RandomLevelsGiveClosedMeshes) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        expectClosed(buildReliefMesh(testing::randomLevel(seed)));
    }
}

TEST(ReliefClosure, RebuildingAroundEditedTilesEqualsAFullBuild) {
    LevelBlock level = demo::showcaseLevel().level;
    ReliefMesh mesh = buildReliefMesh(level);
    // A fixed seed makes the 40 edits the same on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(0, kMapSize - 1);
    std::uniform_int_distribution<std::uint32_t> word;
    for (int edit = 0; edit < 40; ++edit) {
        const Point tile{coordinate(random), coordinate(random)};
        // Any word: shape, height, flags and the chain's first object.
        const std::size_t at = tileOffset(tile.x, tile.y);
        const std::uint32_t value = word(random);
        // Writes the random word into the tile's four bytes, lowest byte first.
        for (int b = 0; b < 4; ++b)
            level.bytes()[at + b] = static_cast<std::uint8_t>(value >> (8 * b));
        // Only the edited tile is passed in. The rebuilt mesh must equal a full build after every
        // edit, and the first mismatch stops the test.
        rebuildReliefTiles(mesh, level, {tile});
        const ReliefMesh full = buildReliefMesh(level);
        ASSERT_EQ(mesh.faces, full.faces) << "after editing " << tile.x << ", " << tile.y;
        ASSERT_EQ(mesh.markers, full.markers);
    }
}

TEST(ReliefClosure, AnEditOfOneTileTouchesOnlyTheChunksAroundIt) {
    const LevelBlock before = demo::cavernLevel().level;
    LevelBlock after = before;
    // XOR with 5 always changes the height, whatever its old value.
    after.setTile(20, 20, TileWord::FloorHeight, after.tile(20, 20, TileWord::FloorHeight) ^ 5);
    after.setTile(20, 20, TileWord::TileType, 7);
    ReliefMesh mesh = buildReliefMesh(before);
    const ReliefMesh untouched = mesh;
    // The point (-1, 70) lies off the map. Every chunk outside the 3 by 3 block around (20,20)
    // must come out unchanged.
    rebuildReliefTiles(mesh, after, {{20, 20}, {-1, 70}});
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x)
            if (std::abs(x - 20) > 1 || std::abs(y - 20) > 1) {
                // Face chunks are stored one per tile, at index y × kMapSize + x.
                EXPECT_EQ(mesh.faces[y * kMapSize + x], untouched.faces[y * kMapSize + x]);
            }
    EXPECT_NE(mesh.faces[20 * kMapSize + 20], untouched.faces[20 * kMapSize + 20]);
    expectClosed(mesh);
}

} // namespace
} // namespace dm
