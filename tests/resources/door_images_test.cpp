/*
 * Tests the loading of door bitmaps from a file into a DoorImages table, with a ScriptedPrompts
 * object collecting the messages the loader shows. Each test writes a door file built by doorFile
 * into a fresh directory and loads it. It then compares every pixel against a formula that ties
 * each value to a seed, a door and a position, so a pixel shows which file it came from. Loads
 * into the same table build on each other, which lets the tests check what a failed or short load
 * leaves from an earlier one.
 */
#include "common/little_endian.h"
#include "common/scripted_prompts.h"
#include "fixtures/files/scratch_directory.h"
#include "resources/door_images.h"
#include "temp_files.h"

#include <gtest/gtest.h>

namespace {

using dm::test::writeFile;
using Strings = std::vector<std::string>;

// Bytes one bitmap takes in the file: its header followed by its pixels.
constexpr std::size_t Stored = dm::DoorImages::BitmapHeaderBytes + dm::DoorImages::ImageBytes;

// The defaults, type 4 and 32 by 64, are a bitmap the loader accepts; the tests change one field
// to make it faulty.
struct Bitmap {
    std::uint8_t type = 4;
    std::uint8_t width = 32;
    std::uint8_t height = 64;
};

// Wraps to 8 bits; for seed 1, door 2, column 0 and row 32 it gives 1 + 22 + 96 + 0 = 119.
std::uint8_t expectedDoorPixel(int seed, std::size_t door, int x, int y) {
    return static_cast<std::uint8_t>(seed + 11 * static_cast<int>(door) + 3 * y + x);
}

// A door file with the given bitmaps, stored one after the other behind the offsets.
std::vector<std::uint8_t> doorFile(const std::vector<Bitmap>& bitmaps, int seed,
                                   std::uint8_t format = 1) {
    // The format byte, the 16-bit count and one 32-bit offset per bitmap come first, so for three
    // bitmaps the data starts at byte 15.
    const std::size_t dataStart = 3 + 4 * bitmaps.size();
    std::vector<std::uint8_t> bytes(dataStart + bitmaps.size() * Stored);
    bytes[0] = format;
    dm::writeU16(bytes, 1, static_cast<std::uint16_t>(bitmaps.size()));
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        const std::size_t at = dataStart + i * Stored;
        dm::writeU32(bytes, 3 + 4 * i, static_cast<std::uint32_t>(at));
        bytes[at] = bitmaps[i].type;
        bytes[at + 1] = bitmaps[i].width;
        bytes[at + 2] = bitmaps[i].height;
        // Pixels follow the three header bytes row after row, Width of them to a row.
        for (int y = 0; y < dm::DoorImages::Height; ++y)
            for (int x = 0; x < dm::DoorImages::Width; ++x)
                bytes[at + 3 + static_cast<std::size_t>(dm::DoorImages::Width * y + x)] =
                    expectedDoorPixel(seed, i, x, y);
    }
    return bytes;
}

bool holdsDoor(const dm::DoorImages& doors, std::size_t door, int seed) {
    for (int y = 0; y < dm::DoorImages::Height; ++y)
        for (int x = 0; x < dm::DoorImages::Width; ++x)
            if (doors.pixel(static_cast<int>(door), x, y) != expectedDoorPixel(seed, door, x, y))
                return false;
    return true;
}

bool isBlank(const dm::DoorImages& doors, std::size_t door) {
    for (int y = 0; y < dm::DoorImages::Height; ++y)
        for (int x = 0; x < dm::DoorImages::Width; ++x)
            if (doors.pixel(static_cast<int>(door), x, y) != 0)
                return false;
    return true;
}

class Doors : public testing::Test {
  protected:
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        writeFile(dir_ / name, bytes);
    }
    // Loads into the fixture's own table and prompts, so successive loads in one test act on the
    // same state.
    void load(const std::string& name) { dm::loadDoorBitmaps(path(name), doors_, prompts_); }

    const std::filesystem::path dir_ = dm::fixtures::freshTestDirectory("resources");
    dm::DoorImages doors_;
    dm::ScriptedPrompts prompts_;
};

TEST_F(Doors, LoadsEveryListedBitmapRowAfterRow) {
    write("doors.gr", doorFile(std::vector<Bitmap>(3), 1));
    load("doors.gr");

    EXPECT_TRUE(prompts_.messages().empty());
    EXPECT_EQ(doors_.DoorCount, 3);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(holdsDoor(doors_, i, 1)) << "door " << i;
    EXPECT_TRUE(isBlank(doors_, 3));
    // Column 32 lies past the width of each stored bitmap and reads as 0.
    EXPECT_EQ(doors_.pixel(0, 32, 0), 0);
}

TEST_F(Doors, FaultyBitmapIsReportedAndEndsTheLoadThere) {
    struct Case {
        std::vector<Bitmap> bitmaps;
        std::string message;
        std::size_t loaded;
    };
    // The message gives the height as Y before the width as X. The bitmaps before the faulty one
    // are loaded, while it and the rest stay blank. The count still comes from the file's header.
    const std::vector<Case> cases{
        {{{}, {8, 32, 64}, {}}, "Wrong Bitmap Type: (8)  Bitmap nr:1", 1},
        {{{4, 64, 32}, {}, {}}, "Wrong Bitmap Size: Y:32, X:64  Bitmap nr:0", 0},
        {{{}, {}, {4, 32, 63}}, "Wrong Bitmap Size: Y:63, X:32  Bitmap nr:2", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        dm::DoorImages doors;
        dm::ScriptedPrompts prompts;
        write("doors.gr", doorFile(c.bitmaps, 5));
        dm::loadDoorBitmaps(path("doors.gr"), doors, prompts);

        EXPECT_EQ(prompts.messages(), Strings{c.message});
        EXPECT_EQ(doors.DoorCount, 3);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(i < c.loaded ? holdsDoor(doors, i, 5) : isBlank(doors, i)) << i;
    }
}

TEST_F(Doors, WrongFileFormatIsReportedAndLoadsNothing) {
    write("good.gr", doorFile(std::vector<Bitmap>(2), 1));
    // Format byte 2 is refused, so the two doors from good.gr and their count stay.
    write("other.gr", doorFile(std::vector<Bitmap>(5), 2, 2));
    load("good.gr");
    load("other.gr");

    EXPECT_EQ(prompts_.messages(), Strings{"Wrong File Format: " + path("other.gr")});
    EXPECT_EQ(doors_.DoorCount, 2);
    EXPECT_TRUE(holdsDoor(doors_, 1, 1));
}

TEST_F(Doors, MissingFileFailsTheFormatCheckAtFirstAndChangesNothingAfterALoad) {
    load("missing.gr");
    EXPECT_EQ(prompts_.messages(), Strings{"Wrong File Format: " + path("missing.gr")});
    EXPECT_EQ(doors_.DoorCount, 0);

    write("good.gr", doorFile(std::vector<Bitmap>(2), 1));
    load("good.gr");
    // After a good load, a missing file adds no message and keeps the doors.
    load("missing.gr");
    EXPECT_EQ(prompts_.messages().size(), 1u);
    EXPECT_EQ(doors_.DoorCount, 2);
    EXPECT_TRUE(holdsDoor(doors_, 0, 1));
    EXPECT_TRUE(holdsDoor(doors_, 1, 1));
}

TEST_F(Doors, CountAboveTheTableIsCutToTheTable) {
    write("many.gr", doorFile(std::vector<Bitmap>(40), 4));
    load("many.gr");

    // The count of 40 is named in the message and cut to 32.
    EXPECT_EQ(prompts_.messages(), Strings{"Too many door bitmaps in: " + path("many.gr") +
                                           " (40); only the first 32 are loaded"});
    EXPECT_EQ(doors_.DoorCount, 32);
    EXPECT_TRUE(holdsDoor(doors_, 31, 4));
}

TEST_F(Doors, BitmapsBeyondTheEndOfTheFileAreReadOnlyAsFarAsItGoes) {
    write("good.gr", doorFile(std::vector<Bitmap>(3), 1));
    load("good.gr");

    auto bytes = doorFile(std::vector<Bitmap>(3), 6);
    // Bitmap 1's offset points past the end, and half an image is cut off the end, so bitmap 2
    // loses its rows from the middle on.
    dm::writeU32(bytes, 3 + 4 * 1, 0xFFFFFFFFu); // bitmap 1 far beyond the end
    bytes.resize(bytes.size() - dm::DoorImages::ImageBytes / 2);
    write("cut.gr", bytes);
    load("cut.gr");

    // No message: door 0 takes the new pixels, door 1 keeps the earlier load's, and door 2 mixes
    // new rows up to row 31 with old rows from row 32.
    EXPECT_TRUE(prompts_.messages().empty());
    EXPECT_EQ(doors_.DoorCount, 3);
    EXPECT_TRUE(holdsDoor(doors_, 0, 6));
    EXPECT_TRUE(holdsDoor(doors_, 1, 1));
    EXPECT_EQ(doors_.pixel(2, 31, 31), expectedDoorPixel(6, 2, 31, 31));
    EXPECT_EQ(doors_.pixel(2, 0, 32), expectedDoorPixel(1, 2, 0, 32));
}

} // namespace
