// The 3D view's camera, picking and the headless command's words: no toolkit, no graphics card.

#include "fixtures/level/level_builder.h"
#include "relief/relief_camera.h"
#include "relief/relief_picking.h"
#include "relief/relief_vector.h"
#include "relief/view_arguments.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dm {
namespace {

using fixtures::LevelBuilder;

// Compares component by component, so the failure report names the axis that is off.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(ReliefCamera, OrbitAndZoomTurnAboutTheCentreAndPanMovesIt) {
    // Centring first gives a known orbit centre, which every later call must keep or move by a
    // known amount.
    ReliefCamera camera = centredOn(ReliefCamera{}, {10, 20, 1});
    expectNear(orbitCentre(camera), {10, 20, 1});

    const ReliefCamera turned = orbited(camera, 90, -30);
    expectNear(orbitCentre(turned), {10, 20, 1});
    // Orbiting adds to the pitch, so -75 is the default pitch lowered by the -30 passed here.
    EXPECT_FLOAT_EQ(turned.pitchDegrees, -75);
    // Looking east now: the eye lies west of the centre.
    EXPECT_LT(turned.eye.x, 10);
    EXPECT_NEAR(turned.eye.y, 20, 1e-3F);
    // The pitch stops short of straight down and straight up.
    EXPECT_FLOAT_EQ(orbited(camera, 0, -400).pitchDegrees, kMinimumPitch);
    EXPECT_FLOAT_EQ(orbited(camera, 0, 400).pitchDegrees, kMaximumPitch);

    const ReliefCamera nearer = zoomed(camera, 0.5F);
    expectNear(orbitCentre(nearer), {10, 20, 1});
    // A zoom factor multiplies the orbit distance: 0.5 halves it while the centre stays put.
    EXPECT_FLOAT_EQ(nearer.orbitDistance, camera.orbitDistance / 2);
    // Factors far too small or too large land on the distance limits rather than near zero or
    // infinity.
    EXPECT_FLOAT_EQ(zoomed(camera, 1e-6F).orbitDistance, kMinimumOrbitDistance);
    EXPECT_FLOAT_EQ(zoomed(camera, 1e6F).orbitDistance, kMaximumOrbitDistance);

    // Looking north, a pan to the right moves east; up moves along the picture's up.
    const ReliefCamera moved = panned(camera, 2, 0);
    // At yaw 0 the camera looks north, so right is +x and a pan of 2 takes the centre from x 10 to
    // 12.
    expectNear(orbitCentre(moved), {12, 20, 1});
    const ReliefCamera raised = panned(camera, 0, 1);
    // A vertical pan of 1 moves the centre by exactly one unit along the picture's up vector.
    expectNear(orbitCentre(raised) - orbitCentre(camera), upOf(camera));
}

TEST(ReliefCamera, WalkingStaysLevelAndLookingTurnsWhereTheEyeStands) {
    // Tile (5,6) puts the eye over its middle, (5.5, 6.5). The height is the floor at 0.5 plus the
    // eye height in steps divided by 4 steps per tile edge.
    const ReliefCamera start = walkingCamera(ReliefCamera{}, {5, 6}, 0.5F, 4.0F);
    expectNear(start.eye, {5.5F, 6.5F, 0.5F + kEyeHeightSteps / 4});
    EXPECT_FLOAT_EQ(start.pitchDegrees, 0);

    // Looking turns in place; the eye stays put and only yaw and pitch change.
    ReliefCamera walker = looked(start, 90, -20); // east, looking down a little
    expectNear(walker.eye, start.eye);
    walker = walked(walker, 2, 1); // two ahead (east), one right (south)
    // Facing east, two ahead moves x from 5.5 to 7.5 and one right (south) moves y from 6.5 to
    // 5.5. The downward pitch leaves z unchanged.
    expectNear(walker.eye, {7.5F, 5.5F, start.eye.z});
}

TEST(ReliefCamera, PixelsAndRaysAgreeAndHomeShowsEveryCornerOfTheMap) {
    // An odd yaw and a tilt keep the round trip from passing just because of axis-aligned
    // symmetry.
    const ReliefCamera camera = orbited(centredOn(ReliefCamera{}, {30, 30, 0}), 37, -20);
    for (const auto& [x, y] :
         {std::pair{0.0F, 0.0F}, {639.0F, 0.0F}, {320.0F, 240.0F}, {17.0F, 471.0F}}) {
        const Ray ray = rayThroughPixel(camera, 640, 480, x, y);
        // A point 25 units along the ray must project back onto the pixel the ray came from,
        // within a hundredth of a pixel.
        const PixelPosition back = pixelOf(camera, 640, 480, ray.origin + ray.direction * 25.0F);
        EXPECT_TRUE(back.inFront);
        EXPECT_NEAR(back.x, x, 1e-2F);
        EXPECT_NEAR(back.y, y, 1e-2F);
    }
    // A point one step behind the eye must be reported as behind the camera, not given a pixel.
    EXPECT_FALSE(pixelOf(camera, 640, 480, camera.eye - forwardOf(camera)).inFront);

    // A landscape, a portrait and a very wide aspect ratio, so framing is tested against both
    // width and height limits.
    for (const auto& [width, height] : {std::pair{800, 600}, {300, 900}, {1600, 200}}) {
        const ReliefCamera home =
            homeCamera(static_cast<float>(width) / static_cast<float>(height), 4.0F);
        // The eight corners of a box over the whole 64 by 64 map, from below height 0 up to 4.
        // Every one must fall strictly inside the picture.
        for (const float x : {0.0F, 64.0F})
            for (const float y : {0.0F, 64.0F})
                for (const float z : {-0.25F, 4.0F}) {
                    const PixelPosition p = pixelOf(home, width, height, {x, y, z});
                    EXPECT_TRUE(p.inFront);
                    EXPECT_GE(p.x, 0);
                    EXPECT_LT(p.x, static_cast<float>(width));
                    EXPECT_GE(p.y, 0);
                    EXPECT_LT(p.y, static_cast<float>(height));
                }
    }
}

TEST(ReliefPicking, ARayNamesTheTileOfTheFirstTopItMeetsAndNoneThroughAWall) {
    // A floor at height 2 with a block (solid tile) in it, and a pit at height 0 east of it.
    LevelBuilder builder;
    // The floor spans tiles 10 to 20 at height 2. Tile (15,15) becomes solid, and tile (17,15) is
    // floor at height 0.
    builder.fillTiles(10, 10, 20, 20, 1, 2).tile(15, 15, 0).tile(17, 15, 1, 0);
    const ReliefMesh mesh = buildReliefMesh(builder.level());
    // Straight-down rays from height 30, far above any top in this level.
    const auto down = [](float x, float y) { return Ray{{x, y, 30}, {0, 0, -1}}; };

    // The point 12.3, 13.7 lies in tile (12,13); the picked tile is the one whose square holds the
    // hit.
    const auto floor = pickTile(mesh, down(12.3F, 13.7F));
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->x, 12);
    EXPECT_EQ(floor->y, 13);
    const auto block = pickTile(mesh, down(15.5F, 15.5F));
    ASSERT_TRUE(block);
    EXPECT_EQ(block->x, 15);
    EXPECT_EQ(block->y, 15);
    // Level over the pit's floor toward the east: the pit's east wall stops the ray.
    EXPECT_FALSE(pickTile(mesh, Ray{{17.1F, 15.5F, 0.25F}, {1, 0, 0}}));
    // From below, every top faces away.
    EXPECT_FALSE(pickTile(mesh, Ray{{12.5F, 12.5F, -5}, {0, 0, 1}}));

    // A height of 2 steps at the default 4 steps per tile edge gives 0.5.
    EXPECT_FLOAT_EQ(*floorHeightAt(mesh, {12, 12}), 2 / 4.0F);
    EXPECT_FLOAT_EQ(*floorHeightAt(mesh, {17, 15}), 0);
    // Column 64 lies just past the map's last tile, so no height is returned.
    EXPECT_FALSE(floorHeightAt(mesh, {64, 0}));
}

TEST(ViewArguments, TakesTheOptionsInAnyOrderAndSaysWhatIsWrong) {
    const auto read = [](std::vector<std::string> words) { return readViewArguments(words); };
    // Three positional words with no options yield an 800x600 picture and no camera.
    const ViewArgumentsReading plain = read({"a.ark", "2", "out.png"});
    ASSERT_TRUE(plain.arguments);
    EXPECT_EQ(plain.arguments->size.width, 800);
    EXPECT_EQ(plain.arguments->size.height, 600);
    EXPECT_FALSE(plain.arguments->camera);

    const ViewArgumentsReading full =
        read({"--camera", "1.5,-2,40,270,-90", "a.ark", "2", "--size", "31x8192", "out.png"});
    ASSERT_TRUE(full.arguments) << full.error;
    EXPECT_EQ(full.arguments->output, "out.png");
    EXPECT_EQ(full.arguments->size.width, 31);
    EXPECT_EQ(full.arguments->size.height, 8192);
    ASSERT_TRUE(full.arguments->camera);
    EXPECT_FLOAT_EQ(full.arguments->camera->x, 1.5F);
    EXPECT_FLOAT_EQ(full.arguments->camera->y, -2);
    EXPECT_FLOAT_EQ(full.arguments->camera->yawDegrees, 270);
    EXPECT_FLOAT_EQ(full.arguments->camera->pitchDegrees, -90);

    const std::string sizeForm =
        " is not WIDTHxHEIGHT in whole pixels from 1 to 8192, such as 800x600";
    // Each refused entry pairs its words with the exact message. An empty message means the usage
    // text is shown instead.
    const struct {
        std::vector<std::string> words;
        std::string error; // empty: the usage
    } refused[] = {
        {{"a", "1"}, ""},
        {{"a", "1", "o", "p"}, ""},
        {{"a", "1", "o", "--size"}, ""},
        {{"a", "1", "o", "--size", "8x8", "--size", "9x9"}, ""},
        {{"a", "1", "o", "--size", "800"}, "--size: \"800\"" + sizeForm},
        {{"a", "1", "o", "--size", "8x0"}, "--size: \"8x0\"" + sizeForm},
        {{"a", "1", "o", "--size", "8193x8"}, "--size: \"8193x8\"" + sizeForm},
        {{"a", "1", "o", "--size", "8x8x8"}, "--size: \"8x8x8\"" + sizeForm},
        {{"a", "1", "o", "--size", " 8x8"}, "--size: \" 8x8\"" + sizeForm},
        {{"a", "1", "o", "--camera", "1,2,3,4"},
         "--camera: \"1,2,3,4\" is not five numbers X,Y,HEIGHT,YAW,PITCH"},
        {{"a", "1", "o", "--camera", "1,2,3,4,"}, "--camera: PITCH \"\" is not a number"},
        {{"a", "1", "o", "--camera", "east,2,3,4,5"}, "--camera: X \"east\" is not a number"},
        {{"a", "1", "o", "--camera", "1,2,3,nan,5"}, "--camera: YAW \"nan\" is not a number"},
        {{"a", "1", "o", "--camera", "1,2,3,4,5deg"}, "--camera: PITCH \"5deg\" is not a number"},
        {{"a", "1", "o", "--camera", "1,2,3,4,-91"},
         "--camera: PITCH \"-91\" is not from -90 to 90 degrees"},
    };
    for (const auto& c : refused) {
        const ViewArgumentsReading reading = read(c.words);
        EXPECT_FALSE(reading.arguments) << c.words.back();
        // The usage flag must be set exactly when no specific message is expected. Printing the
        // last word identifies which case failed.
        EXPECT_EQ(reading.usage, c.error.empty()) << c.words.back();
        EXPECT_EQ(reading.error, c.error);
    }
}

} // namespace
} // namespace dm
