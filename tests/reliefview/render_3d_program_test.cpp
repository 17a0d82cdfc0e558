// The --render-3d command as a process without any display: the picture's size, the colours of the
// floors and of the selected tile where the camera puts them, and the refusals.

#include "../view/png_reading.h"

#include "archive/archive_writer.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/level/level_builder.h"
#include "fixtures/process/program_run.h"
#include "relief/view_arguments.h"
#include "reliefview/relief_renderer.h"
#include "view/tile_colour.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dm {
namespace {

constexpr float kScale = 4.0F; // the mesh's default vertical scale
const fixtures::ProgramEnvironment kNoDisplay{{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                              {}};

Rgb floorColour(std::uint32_t height) {
    return *tileColour(1, height, kGreyWallColour);
}

class Render3dProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch_ = fixtures::freshTestDirectory("render_3d_program");
        archive_ = (scratch_ / "lev.ark").string();
        picture_ = (scratch_ / "relief.png").string();
        // An open room at height 2 in solid rock, its east part raised to height 6.
        fixtures::LevelBuilder builder;
        builder.fillTiles(20, 22, 39, 39, 1, 2).fillTiles(28, 22, 39, 39, 1, 6);
        ArchiveWriter(320)
            .setLevel(3, builder.level().bytes(), fixtures::textureMapInOrder().bytes())
            .writeTo(archive_);
    }

    fixtures::ProgramRun render(std::vector<std::string> options,
                                const fixtures::ProgramEnvironment& environment = kNoDisplay) {
        std::vector<std::string> arguments{"--render-3d", archive_, "3", picture_};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return fixtures::runProgram(DELVEMARK_PROGRAM, arguments, environment);
    }

    std::filesystem::path scratch_;
    std::string archive_;
    std::string picture_;
};

TEST_F(Render3dProgram, DrawsFloorsAndTheSelectedTileWhereTheCameraLooks) {
    // Straight down from 80 steps over the middle of tile (25, 25), north up in the picture.
    const CameraPlacement placement{25.5F, 25.5F, 80.0F, 0.0F, -90.0F};
    const auto run = render({"--size", "640x480", "--camera", "25.5,25.5,80,0,-90"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Rendered level 3 of " + archive_ + " in 3D to " + picture_ + "\n");
    const test::DecodedPng png = test::decodePng(fixtures::readFileBytes(picture_));
    ASSERT_EQ(png.width, 640U);
    ASSERT_EQ(png.height, 480U);

    // The middle of the picture is the middle of the selected tile, which keeps its floor colour;
    // its ring is red on every side.
    EXPECT_EQ(png.pixel(320, 240), floorColour(2));
    const ReliefCamera camera = placedCamera(placement, kScale);
    const auto at = [&](float x, float y, float heightSteps) {
        const PixelPosition p = pixelOf(camera, 640, 480, {x, y, heightSteps / kScale});
        const int column = static_cast<int>(std::lround(p.x));
        const int row = static_cast<int>(std::lround(p.y));
        EXPECT_TRUE(p.inFront && column >= 0 && row >= 0 && column < 640 && row < 480)
            << x << ", " << y;
        return png.pixel(column, row);
    };
    for (const auto& [x, y] :
         {std::pair{25.06F, 25.5F}, {25.94F, 25.5F}, {25.5F, 25.06F}, {25.5F, 25.94F}})
        EXPECT_EQ(at(x, y, 2), kSelectedTileColour) << x << ", " << y;
    // Neighbours at height 2 and, further east, the raised floor at height 6; the rock's tops.
    EXPECT_EQ(at(23.5F, 27.5F, 2), floorColour(2));
    EXPECT_EQ(at(29.5F, 25.5F, 6), floorColour(6));
    EXPECT_EQ(at(25.5F, 21.5F, 16), kGreyWallColour);
    // East lies right of the middle and north above it.
    EXPECT_EQ(png.pixel(600, 240), floorColour(6));
    EXPECT_EQ(png.pixel(320, 10), floorColour(2));
}

TEST_F(Render3dProgram, WithoutACameraShowsTheWholeLevelAtTheDefaultSize) {
    const auto run = render({});
    ASSERT_EQ(run.status, 0) << run.err;
    const test::DecodedPng png = test::decodePng(fixtures::readFileBytes(picture_));
    ASSERT_EQ(png.width, 800U);
    ASSERT_EQ(png.height, 600U);
    // The background all round the level, the level's middle in the picture, no tile selected.
    EXPECT_EQ(png.pixel(0, 0), kReliefBackground);
    EXPECT_EQ(png.pixel(799, 599), kReliefBackground);
    const ReliefCamera home = homeCamera(800.0F / 600.0F, kScale);
    const PixelPosition room = pixelOf(home, 800, 600, {34.5F, 30.5F, 6 / kScale});
    EXPECT_EQ(png.pixel(static_cast<int>(room.x), static_cast<int>(room.y)), floorColour(6));
    int red = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            red += png.pixel(x, y) == kSelectedTileColour ? 1 : 0;
    EXPECT_EQ(red, 0);
}

TEST_F(Render3dProgram, RefusesWrongWordsAndAMissingGraphicsLibraryClearly) {
    const std::string usage = "Usage: delvemark --render-3d ARCHIVE LEVEL OUT.png [--size WxH] "
                              "[--camera X,Y,HEIGHT,YAW,PITCH]\n";
    const struct {
        std::vector<std::string> options;
        int status;
        std::string err;
    } cases[] = {
        {{"--camera", "1,2,x,4,5"}, 2, "--camera: HEIGHT \"x\" is not a number\n"},
        {{"--size", "0x5"},
         2,
         "--size: \"0x5\" is not WIDTHxHEIGHT in whole pixels from 1 to 8192, such as 800x600\n"},
        {{"--size"}, 2, usage},
        {{"extra"}, 2, usage},
    };
    for (const auto& c : cases) {
        const auto run = render(c.options);
        EXPECT_EQ(run.status, c.status) << c.options.back();
        EXPECT_EQ(run.err, c.err);
        EXPECT_FALSE(std::filesystem::exists(picture_));
    }

    // No EGL driver at all.
    fixtures::ProgramEnvironment noDriver = kNoDisplay;
    noDriver.settings.push_back("__EGL_VENDOR_LIBRARY_FILENAMES=" +
                                (scratch_ / "none.json").string());
    const auto run = render({}, noDriver);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("The 3D view needs OpenGL 3.3 (core profile), which is not available "
                            "here: ",
                            0),
              0U)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(picture_));
}

} // namespace
} // namespace dm
