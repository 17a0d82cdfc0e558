/*
 * Writes the demo data set: it creates the output directory, builds the palette and paints the
 * textures and doors once, then runs each file's encoder and writes the bytes through
 * replaceFileContents. The encoders sit in a name/encoder list and run only when their file is
 * reached, so the first failing write stops the rest. Contact sheets follow only when a sheet
 * directory is given. Any exception thrown while painting or encoding becomes a failure Status
 * instead of escaping.
 */
#include "demo_data.h"

#include "common/safe_file.h"
#include "game_files.h"
#include "levels/demo_levels.h"
#include "pictures/bmp_file.h"
#include "pictures/contact_sheet.h"
#include "pictures/doors.h"
#include "pictures/start_pictures.h"
#include "pictures/textures.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <system_error>
#include <utility>
#include <vector>

namespace dm::demo {

namespace {

Status writeSheets(const std::string& directory, const PaletteMatcher& palette,
                   const std::vector<std::vector<std::uint8_t>>& textures,
                   const std::vector<std::vector<std::uint8_t>>& doors) {
    // One picture of 256 bytes holding each palette index once, written as a 16 × 16 swatch grid.
    std::vector<std::vector<std::uint8_t>> swatches(1);
    for (int colour = 0; colour < 256; ++colour)
        swatches[0].push_back(static_cast<std::uint8_t>(colour));
    // Sheets are written in order and the first failure is returned, so later sheets are not
    // written.
    const Status textureSheet = writeContactSheet(directory + "/textures.ppm", textures,
                                                  {kTextureSize, kTextureSize, 10, 2}, palette);
    if (!textureSheet.ok())
        return textureSheet;
    const Status doorSheet = writeContactSheet(directory + "/doors.ppm", doors,
                                               {kDoorWidth, kDoorHeight, 8, 3}, palette);
    if (!doorSheet.ok())
        return doorSheet;
    return writeContactSheet(directory + "/palette.ppm", swatches, {16, 16, 1, 16}, palette);
}

Status createDirectory(const std::string& path) {
    std::error_code error;
    // The error_code overload reports failure without throwing, and a directory that already
    // exists leaves error empty.
    std::filesystem::create_directories(path, error);
    if (error)
        return Status::failure("Cannot create the directory " + path + ": " + error.message());
    return Status::success();
}

} // namespace

Status writeDemoData(const DemoDataOptions& options) {
    try {
        const Status created = createDirectory(options.outputDirectory);
        if (!created.ok())
            return created;
        const PaletteBytes paletteBytes = makeDemoPalette();
        const PaletteMatcher palette(paletteBytes);
        const auto textures = paintTextures(palette);
        const auto doors = paintDoors(palette);
        const NewLevelTemplate objectArea = emptyObjectArea();

        // The lambdas capture locals of this function by reference; that holds because they are
        // called only in the loop below, while those locals still live.
        std::vector<std::pair<std::string, std::function<std::vector<std::uint8_t>()>>> files = {
            {"pals.dat", [&] { return encodePaletteFile(paletteBytes); }},
            {"T64.TR", [&] { return encodeTextureFile(textures); }},
            {"doors.gr", [&] { return encodeDoorFile(doors); }},
            {"strings.pak", [] { return encodeStringPack(); }},
            {"lvstuff.dat",
             [&] { return std::vector<std::uint8_t>(objectArea.begin(), objectArea.end()); }},
            {"wall1f3.bmp", [] { return encodeBmp24(paintMapPicture()); }},
            {"wall1h4.bmp", [] { return encodeBmp24(paintStripPicture()); }},
        };
        const std::string archivePath = options.outputDirectory + "/lev.ark";
        // The archive is appended only when not keeping an existing one; with keepExistingArchive
        // set but no lev.ark present, it is still written.
        if (!(options.keepExistingArchive && std::filesystem::exists(archivePath)))
            files.push_back({"lev.ark", [] { return encodeDemoArchive(); }});

        // Files are written in list order; a failure returns at once and leaves the earlier files
        // in place.
        for (const auto& [name, encode] : files) {
            const Status written =
                replaceFileContents(options.outputDirectory + "/" + name, encode());
            if (!written.ok())
                return written;
        }
        // An empty sheet directory means no sheets are wanted.
        if (!options.sheetDirectory.empty()) {
            const Status sheetsCreated = createDirectory(options.sheetDirectory);
            if (!sheetsCreated.ok())
                return sheetsCreated;
            return writeSheets(options.sheetDirectory, palette, textures, doors);
        }
        return Status::success();
    } catch (const std::exception& error) {
        return Status::failure(std::string("The demo data could not be made: ") + error.what());
    }
}

} // namespace dm::demo
