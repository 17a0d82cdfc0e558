/*
 * Carries out the level-text menu actions on the level in memory, asking for files and showing
 * results through Prompts. Export writes the text of the whole content, extra blocks included.
 * Import reads the chosen file without --strict and, only if a level comes out of it, replaces the
 * level block and texture map. It then tells the user about warnings and about extra blocks that
 * differ.
 */
#include "level_text_actions.h"

#include "level_text_files.h"
#include "level_text_reader.h"
#include "level_text_writer.h"

#include <filesystem>

namespace dm {
namespace {

// The file dialogs start in the archive's directory.
std::string archiveDirectory(const CurrentLevel& current) {
    // An archive path with no directory part gives an empty string.
    return std::filesystem::path(current.archivePath).parent_path().string();
}

// The heading is followed by one line per entry; with no lines, it is the heading alone.
std::string joinedLines(const std::string& heading, const std::vector<std::string>& lines) {
    std::string text = heading;
    for (const std::string& line : lines)
        text += "\n" + line;
    return text;
}

} // namespace

bool exportLevelAsText(const CurrentLevel& current, const NameLists& names, Prompts& prompts) {
    // Without a level, it returns false before any dialog opens.
    if (!current.hasLevel())
        return false;
    const auto file = prompts.chooseFileToSave(kLevelTextFilter, archiveDirectory(current));
    if (!file)
        return false;
    // Uses the writer's default options, with nothing like --all-objects.
    const Status written = writeLevelTextFile(*file, writeLevelText(*contentOf(current), names));
    if (!written.ok())
        prompts.showError(written.message());
    return written.ok();
}

bool importLevelFromText(CurrentLevel& current, Prompts& prompts) {
    if (!current.hasLevel())
        return false;
    const auto file = prompts.chooseFileToOpen(kLevelTextFilter, archiveDirectory(current));
    if (!file)
        return false;
    std::string text;
    if (Status read = readLevelTextFile(*file, text); !read.ok()) {
        prompts.showError(read.message());
        return false;
    }
    // Read without --strict, as --diff reads its text files.
    const LevelTextReading reading = readLevelText(text, false);
    // Nothing in `current` changes until the whole file has been read into a level.
    if (!reading.content) {
        prompts.showError(joinedLines("\"" + *file + "\" was not imported:", reading.errors));
        return false;
    }
    const LevelContent& content = *reading.content;
    current.levelBlock = content.level;
    current.textureMap = content.textureMap;
    std::vector<std::string> notes = reading.warnings;
    // Compared as stored blocks, with data, sizes and form; the level's own extra blocks are never
    // overwritten here.
    if (!sameStoredBlock(content.extraA, current.extraA) ||
        !sameStoredBlock(content.extraB, current.extraB))
        notes.push_back("The extra blocks of the file differ from the level's; the level keeps "
                        "its own. delvemark --import-level writes the file's.");
    // Warnings and the extra-block note are shown together in one message, and only when there is
    // one or more.
    if (!notes.empty())
        prompts.showMessage(joinedLines("Imported \"" + *file + "\":", notes));
    return true;
}

} // namespace dm
