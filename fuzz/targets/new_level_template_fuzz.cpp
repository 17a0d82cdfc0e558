// The new-level template on arbitrary lvstuff.dat bytes, and the level made from it: read with
// readNewLevelTemplate, set up by openLevel in an empty slot of an archive with one other level,
// given a new static and a new mobile object, saved, and opened again. Checked besides the
// sanitizers: the template is the file's first 15368 bytes, zero where the file is shorter; the
// new level has every tile solid and empty, the template as its object area and the textures in
// order; a new object is the one the template's free list offers and heads the tile's chain, or
// the command is refused and changes nothing; the level saves, and opens again byte for byte,
// while the other level of the archive keeps its directory entries and stored bytes.

#include "archive/archive_writer.h"
#include "archive/read_archive_directory.h"
#include "common/scripted_prompts.h"
#include "level/current_level.h"
#include "level/level_workflows.h"
#include "objects/object_allocation.h"
#include "objects/object_commands.h"
#include "support/scratch_files.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr std::int32_t kOtherLevel = 3;
constexpr std::int32_t kLevelSlots = 80;

// An archive with one other level, kOtherLevel, stored compressed so that the file the save reads
// and writes stays small.
const std::vector<std::uint8_t>& archiveBytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> level(dm::kLevelBlockSize, 0xA5);
        std::vector<std::uint8_t> textures(dm::kTextureMapSize, 0x5A);
        return dm::ArchiveWriter(320)
            .setLevel(kOtherLevel, level, textures, dm::BlockStorage::Compressed,
                      dm::BlockStorage::Compressed)
            .build();
    }();
    return bytes;
}

std::unique_ptr<dm::CurrentLevel> openArchive(const std::string& path,
                                              const dm::NewLevelTemplate& objectArea) {
    auto current = std::make_unique<dm::CurrentLevel>();
    current->archivePath = path;
    current->newLevelTemplate = objectArea;
    if (!dm::readArchiveDirectory(path, current->directory).ok())
        std::abort();
    return current;
}

// Whether the other level's directory entries and stored blocks are as the archive was made.
bool otherLevelKept(const std::vector<std::uint8_t>& saved) {
    const std::vector<std::uint8_t>& made = archiveBytes();
    for (const dm::GroupBlock which : {dm::GroupBlock::Level, dm::GroupBlock::TextureMap}) {
        const std::int32_t block = dm::blockNumber(kOtherLevel, which);
        const dm::BlockEntry entry = dm::ArchiveWriter::entryIn(made, block);
        const auto first = static_cast<std::size_t>(entry.offset);
        const auto end = first + static_cast<std::size_t>(entry.dataSize);
        if (dm::ArchiveWriter::entryIn(saved, block) != entry || saved.size() < end ||
            !std::equal(made.begin() + static_cast<std::ptrdiff_t>(first),
                        made.begin() + static_cast<std::ptrdiff_t>(end),
                        saved.begin() + static_cast<std::ptrdiff_t>(first)))
            return false;
    }
    return true;
}

bool isNewLevel(const dm::CurrentLevel& current, const dm::NewLevelTemplate& objectArea) {
    const auto& bytes = current.levelBlock.bytes();
    const auto area = bytes.begin() + static_cast<std::ptrdiff_t>(dm::kObjectAreaOffset);
    dm::TextureMapBlock inOrder;
    inOrder.setSlotsInOrder();
    return std::all_of(bytes.begin(), area, [](std::uint8_t byte) { return byte == 0; }) &&
           std::equal(objectArea.begin(), objectArea.end(), area) && current.textureMap == inOrder;
}

// A user's first edits on the new level: New Static Object and New Mobile Object on its first
// tile, each taking the object the template's free list offers, or refused without a change.
void addFirstObjects(dm::LevelBlock& level) {
    dm::ObjectTree tree;
    tree.startFor({0, 0});
    for (const dm::ObjectKind kind : {dm::ObjectKind::Static, dm::ObjectKind::Mobile}) {
        dm::LevelBlock offering = level;
        const dm::ObjectIndex offered = dm::takeFreeObject(offering, kind);
        const dm::LevelBlock before = level;
        if (!dm::newObject(level, tree, kind, false).changed) {
            if (!(level == before))
                std::abort(); // a refused command changed the level
        } else if (level.tile(0, 0, dm::TileWord::FirstObject) != offered) {
            std::abort(); // the new object is not the offered one, or not on the tile
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string templatePath = dm::fuzz::writeScratchFile("lvstuff.dat", {data, size});
    const dm::NewLevelTemplate objectArea = dm::readNewLevelTemplate(templatePath);
    const std::size_t read = std::min(size, objectArea.size());
    if (!std::equal(data, data + read, objectArea.begin()) ||
        !std::all_of(objectArea.begin() + static_cast<std::ptrdiff_t>(read), objectArea.end(),
                     [](std::uint8_t byte) { return byte == 0; }))
        std::abort(); // not the file's first bytes, zero-filled

    const std::string archivePath = dm::fuzz::writeScratchFile("levels.ark", archiveBytes());
    // Any slot but the other level's, picked by the input's size.
    const auto slot =
        static_cast<std::int32_t>(kOtherLevel + 1 + size % (kLevelSlots - 1)) % kLevelSlots;
    const auto made = openArchive(archivePath, objectArea);
    const dm::LevelOpening opening = dm::openLevel(*made, slot);
    if (!opening.status.ok() || !opening.newLevel || !isNewLevel(*made, objectArea))
        std::abort();
    addFirstObjects(made->levelBlock);
    dm::ScriptedPrompts prompts;
    if (!dm::saveLevel(*made, prompts))
        std::abort();

    const auto reopened = openArchive(archivePath, {});
    if (!dm::openLevel(*reopened, slot).status.ok() ||
        reopened->levelBlock.bytes() != made->levelBlock.bytes() ||
        reopened->textureMap != made->textureMap)
        std::abort(); // the saved level reads back otherwise
    if (!otherLevelKept(dm::fuzz::readScratchFile("levels.ark")))
        std::abort(); // the save changed another level
    return 0;
}
