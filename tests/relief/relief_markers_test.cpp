// Object markers: where the objects of a tile's chain stand, what kind they are, which is selected.

#include "fixtures/level/level_builder.h"
#include "relief/relief_mesh.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

using fixtures::LevelBuilder;

// One object placed on tile (12,40), with the marker kind and position it should produce.
struct MarkerCase {
    ObjectKind kind;
    std::uint32_t itemId;
    std::uint32_t posX;
    std::uint32_t posY;
    std::uint32_t height; // eighths of a height step
    MarkerKind expected;
    Vec3 at; // on tile (12, 40), with a tile edge of 4 steps
};

// x is 12 + (posX + 0.5) / 8, so posX 0, 3 and 7 give 12.0625, 12.4375 and 12.9375. z is height /
// 8 / 4, so 127, 64 and 8 give 127/32, 2 and 0.25.
const std::array<MarkerCase, 4> kMarkerCases{{
    {ObjectKind::Mobile, 0x40, 0, 0, 0, MarkerKind::Creature, {12.0625F, 40.0625F, 0}},
    {ObjectKind::Static, 0x90, 7, 0, 127, MarkerKind::Item, {12.9375F, 40.0625F, 127 / 32.0F}},
    {ObjectKind::Static, 390, 3, 5, 64, MarkerKind::Trap, {12.4375F, 40.6875F, 2.0F}},
    {ObjectKind::Static, 440, 0, 7, 8, MarkerKind::Trap, {12.0625F, 40.9375F, 0.25F}},
}};

TEST(ReliefMarkers, ObjectsOfTheTileChainStandAtTheirPositionAndHeight) {
    LevelBuilder builder;
    builder.tile(12, 40, 1, 3);
    std::vector<ObjectIndex> objects;
    for (const MarkerCase& c : kMarkerCases) {
        const ObjectIndex object = builder.addObject(12, 40, c.itemId, c.kind);
        builder.level().setObject(object, ObjectRecord::PosX, c.posX);
        builder.level().setObject(object, ObjectRecord::PosY, c.posY);
        builder.level().setObject(object, ObjectRecord::Height, c.height);
        objects.push_back(object);
    }
    // Contents of a container lie in it, not on the tile.
    builder.addContent(objects[1], 0x91);

    ReliefOptions options;
    // Only the third object is selected, so exactly one marker may carry the flag.
    options.selectedObject = objects[2];
    const ReliefMesh mesh = buildReliefMesh(builder.level(), options);
    const auto& markers = mesh.markers[40 * kMapSize + 12];
    ASSERT_EQ(markers.size(), kMarkerCases.size());
    for (std::size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(markers[i].object, objects[i]);
        EXPECT_EQ(markers[i].kind, kMarkerCases[i].expected);
        // Exact equality is safe here because every expected coordinate is a binary fraction that
        // floats hold exactly.
        EXPECT_EQ(markers[i].position, kMarkerCases[i].at);
        EXPECT_EQ(markers[i].selected, i == 2);
    }
}

TEST(ReliefMarkers, AChainThatComesBackOnItselfGivesEachObjectOnce) {
    LevelBuilder builder;
    const ObjectIndex first = builder.addObject(3, 3, 0x90);
    const ObjectIndex second = builder.addObject(3, 3, 0x91);
    // Pointing the second object back at the first turns the tile's chain into a loop.
    builder.level().setObject(second, ObjectRecord::Next, first);
    const ReliefMesh mesh = buildReliefMesh(builder.level());
    EXPECT_EQ(mesh.markers[3 * kMapSize + 3].size(), 2U);
}

TEST(ReliefMarkers, TheVerticalScaleScalesMarkerHeightsLikeFloors) {
    LevelBuilder builder;
    builder.tile(1, 1, 1, 5);
    // At 2 steps per tile edge, 40 eighths is 5 steps, which gives z 2.5. The floor at height 5
    // gives the same 2.5.
    const ObjectIndex object = builder.addObject(1, 1, 0x90); // lies on its floor: height 5 × 8
    ReliefOptions options;
    options.stepsPerTileEdge = 2;
    const ReliefMesh mesh = buildReliefMesh(builder.level(), options);
    // kMapSize + 1 is the index of tile (1,1).
    ASSERT_EQ(mesh.markers[kMapSize + 1].size(), 1U);
    EXPECT_EQ(mesh.markers[kMapSize + 1][0].object, object);
    EXPECT_FLOAT_EQ(mesh.markers[kMapSize + 1][0].position.z, 2.5F);
    EXPECT_FLOAT_EQ(mesh.faces[kMapSize + 1][0].corners[0].z, 2.5F);
}

} // namespace
} // namespace dm
