#pragma once
// Test data: an editor installation in a scratch directory. The program directory holds the four
// name lists, delvemark.cfg, lvstuff.dat and the start pictures; the data directory the palette,
// the textures and the door bitmaps. Every file is generated here; tests then remove or damage
// what they need to.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dm::test {

struct Installation {
    std::filesystem::path programDirectory;
    std::filesystem::path dataDirectory;

    // The program directory as the editor holds it: with a trailing "/".
    std::string programPath() const { return programDirectory.string() + "/"; }
    std::filesystem::path program(const std::string& name) const { return programDirectory / name; }
    std::filesystem::path data(const std::string& name) const { return dataDirectory / name; }
};

// The name of list entry i, e.g. "Object 7", "Spell 7", "Creature 7", "Owner 7".
std::string objectName(int i);
std::string ownerName(int i);

// A complete installation: black start pictures, 20 object, spell and creature names, the 28
// owners, delvemark.cfg
// pointing at the data directory's T64.TR with "/levels/open" and "/levels/save" as the dialogs'
// directories, a template of bytes 1, 2, 3, …, a palette whose byte i is i mod 64, `textureCount`
// textures whose pixels are their index, and `doorCount` doors whose pixels are 100 + their index.
Installation makeInstallation(const std::string& name, int textureCount = 3, int doorCount = 2);

// A list file as lexipak's one-block extraction writes it: three header lines, "i:  text|" per
// string, 78 hyphens; every line ends with CR LF.
std::string nameListText(int blockNumber, const std::vector<std::string>& strings);

// The files of the data directory; `paletteOffset` is added (mod 64) to every palette byte.
void writePalette(const std::filesystem::path& path, int paletteOffset);
void writeTextures(const std::filesystem::path& path, int count);
void writeDoors(const std::filesystem::path& path, int count);

void writeText(const std::filesystem::path& path, const std::string& text);
std::string readText(const std::filesystem::path& path);

} // namespace dm::test
