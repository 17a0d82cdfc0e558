// The mesh kept in step with edits: only what changed is rebuilt, and the result is the mesh a
// whole build gives.

#include "fixtures/level/level_builder.h"
#include "relief/relief_follower.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

using fixtures::LevelBuilder;

void expectSameMesh(const ReliefMesh& actual, const LevelBlock& level,
                    const ReliefOptions& options) {
    const ReliefMesh whole = buildReliefMesh(level, options);
    EXPECT_TRUE(actual.faces == whole.faces);
    EXPECT_TRUE(actual.markers == whole.markers);
}

TEST(ReliefFollower, RebuildsTheEditedTilesNeighbourhoodAndTheMarkersOfChangedObjects) {
    LevelBuilder builder;
    builder.fillTiles(5, 5, 30, 30, 1, 3);
    const ObjectIndex item = builder.addObject(8, 8, 0x80);
    LevelBlock level = builder.level();
    ReliefFollower follower;
    EXPECT_TRUE(follower.follow(level));
    EXPECT_EQ(follower.changedTiles().size(), 4096U);
    EXPECT_FALSE(follower.follow(level)); // nothing changed

    // One tile raised: only it is reported, and the walls around it follow.
    level.setTile(12, 9, TileWord::FloorHeight, 7);
    EXPECT_TRUE(follower.follow(level));
    ASSERT_EQ(follower.changedTiles().size(), 1U);
    EXPECT_EQ(follower.changedTiles()[0].x, 12);
    EXPECT_EQ(follower.changedTiles()[0].y, 9);
    expectSameMesh(follower.mesh(), level, {});

    // An object moved within its tile changes no tile word, but its marker moves.
    level.setObject(item, ObjectRecord::PosX, 6);
    EXPECT_TRUE(follower.follow(level));
    EXPECT_TRUE(follower.changedTiles().empty());
    expectSameMesh(follower.mesh(), level, {});

    // Another level altogether is built whole.
    LevelBuilder other;
    other.fillTiles(0, 0, 63, 40, 2, 1);
    EXPECT_TRUE(follower.follow(other.level()));
    EXPECT_EQ(follower.changedTiles().size(), 4096U);
    expectSameMesh(follower.mesh(), other.level(), {});
}

TEST(ReliefFollower, NewOptionsRebuildWhatTheyChange) {
    LevelBuilder builder;
    builder.fillTiles(5, 5, 30, 30, 1, 3);
    const ObjectIndex item = builder.addObject(8, 8, 0x80);
    ReliefFollower follower;
    follower.follow(builder.level());

    ReliefOptions options;
    options.selectedObject = item;
    follower.setOptions(options, builder.level());
    expectSameMesh(follower.mesh(), builder.level(), options);
    EXPECT_TRUE(follower.mesh().markers[8 * kMapSize + 8].at(0).selected);

    options.stepsPerTileEdge = 8.0F;
    options.wallColour = kBlackWallColour;
    follower.setOptions(options, builder.level());
    expectSameMesh(follower.mesh(), builder.level(), options);
}

} // namespace
} // namespace dm
