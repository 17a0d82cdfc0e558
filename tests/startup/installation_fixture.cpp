/*
 * Builds a whole editor installation on disk for the startup tests. makeInstallation makes a
 * program directory and a data directory under a scratch root. It fills the program directory with
 * name lists from nameListText, delvemark.cfg, the lvstuff.dat template and one-pixel start
 * pictures. It fills the data directory through the palette, texture and door writers. Each writer
 * builds its whole file in memory and writes it in one call, so a test can later overwrite any
 * single file with other contents.
 */
#include "installation_fixture.h"

#include "common/little_endian.h"
#include "fixtures/files/scratch_directory.h"
#include "level/level_block.h"
#include "pictures/bmp_file.h"

namespace dm::test {
namespace {

// Each of the object, spell and creature lists gets this many entries, named through numbered so
// they match objectName.
constexpr int ListedNames = 20;
constexpr int OwnerCount = 28;
// Block 0 holds this many filler strings before its owners, so owner i is string 371 + i of that
// block.
constexpr int OwnersFirstString = 371;

std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(prefix + " " + std::to_string(i));
    return names;
}

} // namespace

std::string objectName(int i) {
    return "Object " + std::to_string(i);
}
std::string ownerName(int i) {
    return "Owner " + std::to_string(i);
}

// For block 3 with strings {"a", "b"} the text is "Block Nr: 3", "ID: 4", "Nr of Strings: 2", "0:
// a|", "1:  b|" and the hyphen line, each line ended by CR LF.
std::string nameListText(int blockNumber, const std::vector<std::string>& strings) {
    std::string text = "Block Nr: " + std::to_string(blockNumber) +
                       "\r\nID: " + std::to_string(blockNumber + 1) +
                       "\r\nNr of Strings: " + std::to_string(strings.size()) + "\r\n";
    for (std::size_t i = 0; i < strings.size(); ++i)
        text += std::to_string(i) + ":  " + strings[i] + "|\r\n";
    return text + std::string(78, '-') + "\r\n";
}

void writePalette(const std::filesystem::path& path, int paletteOffset) {
    std::vector<std::uint8_t> bytes(768);
    // With paletteOffset 10, byte 60 holds (60 + 10) % 64 = 6.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>((static_cast<int>(i) + paletteOffset) % 64);
    fixtures::writeFileBytes(path, bytes);
}

void writeTextures(const std::filesystem::path& path, int count) {
    // The header is 4 bytes plus a 4-byte offset per texture: byte 1 is 64, the count sits at byte
    // 2, and offset i at byte 4 + 4i. For count 3 the textures start at 16, 4112 and 8208, each
    // 4096 bytes of its own index.
    const std::size_t header = 4 + 4 * static_cast<std::size_t>(count);
    std::vector<std::uint8_t> bytes(header + 4096 * static_cast<std::size_t>(count));
    bytes[1] = 64;
    writeU16(bytes, 2, static_cast<std::uint16_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::size_t at = header + 4096 * static_cast<std::size_t>(i);
        writeU32(bytes, 4 + 4 * static_cast<std::size_t>(i), static_cast<std::uint32_t>(at));
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), 4096,
                    static_cast<std::uint8_t>(i));
    }
    fixtures::writeFileBytes(path, bytes);
}

void writeDoors(const std::filesystem::path& path, int count) {
    // The header is byte 0 set to 1, the count at byte 1 and a 4-byte offset per door from byte 3.
    // Each door is the three bytes 4, 32, 64 and then 2048 bytes of 100 + its index. For count 2
    // the doors start at 11 and 2062.
    const std::size_t header = 3 + 4 * static_cast<std::size_t>(count);
    std::vector<std::uint8_t> bytes(header + (3 + 2048) * static_cast<std::size_t>(count));
    bytes[0] = 1;
    writeU16(bytes, 1, static_cast<std::uint16_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::size_t at = header + (3 + 2048) * static_cast<std::size_t>(i);
        writeU32(bytes, 3 + 4 * static_cast<std::size_t>(i), static_cast<std::uint32_t>(at));
        bytes[at] = 4;
        bytes[at + 1] = 32;
        bytes[at + 2] = 64;
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at + 3), 2048,
                    static_cast<std::uint8_t>(100 + i));
    }
    fixtures::writeFileBytes(path, bytes);
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    fixtures::writeFileBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string readText(const std::filesystem::path& path) {
    const auto bytes = fixtures::readFileBytes(path);
    return {bytes.begin(), bytes.end()};
}

Installation makeInstallation(const std::string& name, int textureCount, int doorCount) {
    const auto root = fixtures::freshTestDirectory(name);
    Installation installation{root / "editor", root / "data"};
    std::filesystem::create_directories(installation.programDirectory);
    std::filesystem::create_directories(installation.dataDirectory);

    writeText(installation.program("objects.lst"),
              nameListText(3, numbered("Object", ListedNames)));
    writeText(installation.program("spells.lst"), nameListText(5, numbered("Spell", ListedNames)));
    writeText(installation.program("npcnames.lst"),
              nameListText(6, numbered("Creature", ListedNames)));
    std::vector<std::string> blockZero = numbered("Text", OwnersFirstString);
    for (int i = 0; i < OwnerCount; ++i)
        blockZero.push_back(ownerName(i));
    writeText(installation.program("owners.lst"), nameListText(0, blockZero));

    // The first line is the full path of the data directory's T64.TR, which writeTextures fills
    // further down.
    writeText(installation.program("delvemark.cfg"),
              installation.data("T64.TR").string() + "\r\n/levels/open\r\n/levels/save\r\n");
    std::vector<std::uint8_t> objectArea(kObjectAreaSize);
    // The byte wraps: entry 255 holds 0 and entry 256 holds 1.
    for (std::size_t i = 0; i < objectArea.size(); ++i)
        objectArea[i] = static_cast<std::uint8_t>(i + 1);
    fixtures::writeFileBytes(installation.program("lvstuff.dat"), objectArea);
    // Start pictures of one black pixel: the surfaces are black as without them, and no file is
    // missing.
    for (const char* picture : {"wall1f3.bmp", "wall1h4.bmp"})
        fixtures::writeFileBytes(installation.program(picture),
                                 demo::encodeBmp24(demo::RgbField(1, 1)));

    writePalette(installation.data("pals.dat"), 0);
    writeTextures(installation.data("T64.TR"), textureCount);
    writeDoors(installation.data("doors.gr"), doorCount);
    return installation;
}

} // namespace dm::test
