/*
 * Builds texture files in memory, writes them to a scratch directory and loads them into one
 * dm::TextureImages through loadTextures. Prompts collect whatever the loader reports. textureFile
 * lays a file out as a marker byte, a size byte, a 16-bit count, one 32-bit offset per texture and
 * then the images, each Side by Side pixels stored row after row. Each pixel's value comes from a
 * seed, the texture index and the pixel's place, so holdsTexture can tell which load a texture
 * came from. Loads within one test share one textures object, so a failed or partial load is
 * checked against what the earlier load left.
 */
#include "common/little_endian.h"
#include "common/scripted_prompts.h"
#include "fixtures/files/scratch_directory.h"
#include "resources/texture_images.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using dm::test::writeFile;
using Strings = std::vector<std::string>;

constexpr int Side = dm::TextureImages::Side;

std::uint8_t expectedTexturePixel(int seed, std::size_t texture, int x, int y) {
    // For seed 1, texture 2, x 3 and y 4 this gives 1 + 74 + 20 + 3 = 98. Values past 255 wrap to
    // eight bits.
    return static_cast<std::uint8_t>(seed + 37 * static_cast<int>(texture) + 5 * y + x);
}

// A texture file listing `listed` textures, stored one after the other behind the offsets.
std::vector<std::uint8_t> textureFile(std::size_t listed, int seed, std::uint8_t sizeByte = 64) {
    // The header is four bytes, followed by one four-byte offset per texture. With 3 textures the
    // first image starts at byte 16.
    const std::size_t dataStart = 4 + 4 * listed;
    std::vector<std::uint8_t> bytes(dataStart + listed * dm::TextureImages::ImageBytes);
    bytes[0] = 0xA5;
    bytes[1] = sizeByte;
    dm::writeU16(bytes, 2, static_cast<std::uint16_t>(listed));
    for (std::size_t i = 0; i < listed; ++i) {
        const std::size_t at = dataStart + i * dm::TextureImages::ImageBytes;
        dm::writeU32(bytes, 4 + 4 * i, static_cast<std::uint32_t>(at));
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                bytes[at + static_cast<std::size_t>(Side * y + x)] =
                    expectedTexturePixel(seed, i, x, y);
    }
    return bytes;
}

bool holdsTexture(const dm::TextureImages& textures, std::size_t texture, int seed) {
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            if (textures.pixel(static_cast<int>(texture), x, y) !=
                expectedTexturePixel(seed, texture, x, y))
                return false;
    return true;
}

class Textures : public testing::Test {
  protected:
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        writeFile(dir_ / name, bytes);
    }
    void load(const std::string& name) { dm::loadTextures(path(name), *textures_, prompts_); }

    const std::filesystem::path dir_ = dm::fixtures::freshTestDirectory("resources");
    std::unique_ptr<dm::TextureImages> textures_ = std::make_unique<dm::TextureImages>();
    dm::ScriptedPrompts prompts_;
};

TEST_F(Textures, LoadsEveryListedTextureRowAfterRow) {
    write("T64.TR", textureFile(3, 1));
    load("T64.TR");

    EXPECT_EQ(textures_->TextureCount, 3);
    EXPECT_TRUE(prompts_.messages().empty());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(holdsTexture(*textures_, i, 1)) << "texture " << i;
    // A texture index outside the loaded ones, or a coordinate outside 0 to Side-1, reads as 0
    // rather than failing.
    EXPECT_EQ(textures_->pixel(3, 0, 0), 0);
    EXPECT_EQ(textures_->pixel(-1, 0, 0), 0);
    EXPECT_EQ(textures_->pixel(0, 64, 0), 0);
}

TEST_F(Textures, WrongSizeByteIsReportedAndLoadsNothing) {
    write("good.tr", textureFile(2, 1));
    write("small.tr", textureFile(4, 9, 32));
    load("good.tr");
    load("small.tr");

    EXPECT_EQ(prompts_.messages(), Strings{"Wrong Texture size in: " + path("small.tr")});
    // The rejected file leaves the two textures of good.tr and their count.
    EXPECT_EQ(textures_->TextureCount, 2);
    EXPECT_TRUE(holdsTexture(*textures_, 0, 1));
    EXPECT_TRUE(holdsTexture(*textures_, 1, 1));
}

TEST_F(Textures, MissingFileFailsTheSizeCheckAtFirstAndChangesNothingAfterALoad) {
    load("missing.tr");
    EXPECT_EQ(prompts_.messages(), Strings{"Wrong Texture size in: " + path("missing.tr")});
    EXPECT_EQ(textures_->TextureCount, 0);

    write("good.tr", textureFile(2, 1));
    load("good.tr");
    load("missing.tr");
    // The second missing load adds no message to the one from the first.
    EXPECT_EQ(prompts_.messages().size(), 1u);
    EXPECT_EQ(textures_->TextureCount, 2);
    EXPECT_TRUE(holdsTexture(*textures_, 1, 1));
}

TEST_F(Textures, CountAboveTheTableIsCutToTheTable) {
    write("big.tr", textureFile(600, 3));
    load("big.tr");

    EXPECT_EQ(prompts_.messages(), Strings{"Too many textures in: " + path("big.tr") +
                                           " (600); only the first 512 are loaded"});
    EXPECT_EQ(textures_->TextureCount, 512);
    EXPECT_TRUE(holdsTexture(*textures_, 0, 3));
    EXPECT_TRUE(holdsTexture(*textures_, 511, 3));
}

TEST_F(Textures, TexturesBeyondTheEndOfTheFileAreReadOnlyAsFarAsItGoes) {
    write("good.tr", textureFile(3, 1));
    load("good.tr");

    auto bytes = textureFile(3, 7);
    // This offset lies past the end of the file, so texture 1 keeps what good.tr put there.
    dm::writeU32(bytes, 4 + 4 * 1, 0xFFFFFFF0u); // texture 1 far beyond the end
    // Cutting half an image drops the last 32 rows of texture 2. Rows 0 to 31 therefore come from
    // cut.tr, and later rows stay as good.tr left them.
    const std::size_t halfOfTexture2 = bytes.size() - dm::TextureImages::ImageBytes / 2;
    bytes.resize(halfOfTexture2);
    write("cut.tr", bytes);
    load("cut.tr");

    EXPECT_TRUE(prompts_.messages().empty());
    EXPECT_EQ(textures_->TextureCount, 3);
    EXPECT_TRUE(holdsTexture(*textures_, 0, 7));
    EXPECT_TRUE(holdsTexture(*textures_, 1, 1));
    EXPECT_EQ(textures_->pixel(2, 63, 31), expectedTexturePixel(7, 2, 63, 31));
    EXPECT_EQ(textures_->pixel(2, 0, 32), expectedTexturePixel(1, 2, 0, 32));
}

} // namespace
