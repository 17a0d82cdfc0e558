/*
 * Runs the three headless level-text commands, each taking its operands from the CommandCall,
 * writing results to `out` and messages to `err`, and returning an exit status. Export opens a
 * level of an archive, loads the name lists from the settings directory and writes the level's
 * text to a file or standard output. Import reads a text file or standard input, turns the level
 * it holds into a CurrentLevel and saves it through saveLevelAs, whose questions are answered in
 * advance by ScriptedPrompts. Diff loads each side from either an archive level or a text file and
 * prints one line per difference.
 */
#include "json_commands.h"

#include "common/scripted_prompts.h"
#include "common/whole_number_text.h"
#include "level/headless_commands.h"
#include "level/level_workflows.h"
#include "level_differences.h"
#include "level_text_files.h"
#include "level_text_reader.h"
#include "level_text_writer.h"

#include <algorithm>
#include <iostream>

namespace dm {
namespace {

// As a path operand, "-" means standard input when reading and standard output when exporting.
constexpr std::string_view kStandardStream = "-";

// The operands without the option word, and whether it was among them.
struct Operands {
    std::vector<std::string> words;
    bool option = false;
};

// Every occurrence of the option is dropped, and the other words keep their order; for {"a",
// "--strict", "b", "c"} the result is words {"a", "b", "c"} with option true.
Operands withoutOption(std::span<const std::string> operands, std::string_view option) {
    Operands result;
    for (const std::string& word : operands) {
        if (word == option)
            result.option = true;
        else
            result.words.push_back(word);
    }
    return result;
}

// Returns kHeadlessUsageError so that a caller can return the result directly.
int usage(const CommandCall& call, std::string_view name, std::string_view operands) {
    call.err << "Usage: delvemark " << name << ' ' << operands << '\n';
    return kHeadlessUsageError;
}

// Used in every message so that "-" never appears as a file name.
std::string inputName(const std::string& path) {
    return path == kStandardStream ? "standard input" : path;
}

// The text of `path`, "-" being standard input; nothing after telling why.
std::optional<std::string> readInput(const std::string& path, std::ostream& err) {
    std::string text;
    const Status read = path == kStandardStream
                            ? readLevelTextStream(std::cin, inputName(path), text)
                            : readLevelTextFile(path, text);
    if (!read.ok()) {
        err << read.message() << '\n';
        return std::nullopt;
    }
    return text;
}

// The level of a text file, its messages on `err` prefixed with the file's name; nothing when
// the text is refused.
std::unique_ptr<LevelContent> readLevelOfText(const std::string& path, bool strict,
                                              std::ostream& err) {
    // readInput has already printed the reason when it returns nothing.
    const auto text = readInput(path, err);
    if (!text)
        return nullptr;
    // All warnings are printed before any error, whatever their order in the text.
    LevelTextReading reading = readLevelText(*text, strict);
    for (const std::string& warning : reading.warnings)
        err << inputName(path) << ": warning: " << warning << '\n';
    for (const std::string& error : reading.errors)
        err << inputName(path) << ": " << error << '\n';
    // A null result still reaches the caller after its reasons are on `err`, so callers only need
    // to stop.
    return std::move(reading.content);
}

// One side of --diff: a level of an archive or a text file.
std::unique_ptr<LevelContent> diffSide(std::span<const std::string> words,
                                       const CommandCall& call) {
    // One word is a text file, read without --strict. Two words are an archive and a level, opened
    // as the other commands open them.
    if (words.size() == 1)
        return readLevelOfText(words[0], false, call.err);
    const auto current = openLevelForCommand(words[0], words[1], call);
    // contentOf copies the blocks, so the result outlives the level opened here.
    return current ? contentOf(*current) : nullptr;
}

} // namespace

int exportLevelCommand(const CommandCall& call) {
    // --all-objects may stand anywhere among the operands.
    const Operands operands = withoutOption(call.operands, "--all-objects");
    if (operands.words.size() != 3)
        return usage(call, "--export-level", kExportLevelOperands);
    const std::string& archive = operands.words[0];
    const std::string& file = operands.words[2];
    const auto current = openLevelForCommand(archive, operands.words[1], call);
    // A failed open returns at once, before any name list is loaded.
    if (!current)
        return kHeadlessFailure;
    // Problems with the name lists are printed but do not stop the export.
    auto names = std::make_unique<NameLists>();
    for (const std::string& problem : loadNameLists(call.directories.settings, *names))
        call.err << problem << '\n';
    const std::string text =
        writeLevelText(*contentOf(*current), *names, {.allObjects = operands.option});
    // For "-" no confirmation line follows, so standard output holds the text alone.
    if (file == kStandardStream) {
        call.out << text;
        return 0;
    }
    if (Status written = writeLevelTextFile(file, text); !written.ok()) {
        call.err << written.message() << '\n';
        return kHeadlessFailure;
    }
    call.out << "Exported level " << current->levelNumber << " of " << archive << " to " << file
             << '\n';
    return 0;
}

int importLevelCommand(const CommandCall& call) {
    const Operands operands = withoutOption(call.operands, "--strict");
    if (operands.words.size() != 3)
        return usage(call, "--import-level", kImportLevelOperands);
    const std::string& file = operands.words[0];
    const std::string& archive = operands.words[1];
    const std::string& levelText = operands.words[2];
    // --strict is passed on to the reader, and the reader's warnings and errors go to `err` before
    // this check.
    const auto content = readLevelOfText(file, operands.option, call.err);
    if (!content) {
        call.err << "Nothing was written to " << archive << ".\n";
        return kHeadlessFailure;
    }
    // Level number 0 is only a starting value; the message below prints whatever number the save
    // leaves in it.
    auto current = std::make_unique<CurrentLevel>();
    current->levelNumber = 0;
    current->levelBlock = content->level;
    current->textureMap = content->textureMap;
    current->extraA = content->extraA;
    current->extraB = content->extraB;
    // The answers are queued in this order, archive first and level second, to meet Save As's
    // questions.
    ScriptedPrompts prompts;
    prompts.answer(archive);
    prompts.answer(levelText);
    const bool saved = saveLevelAs(*current, prompts, {});
    // The save's messages are printed whether or not it succeeded.
    for (const std::string& message : prompts.messages())
        call.err << message << '\n';
    if (!saved)
        return kHeadlessFailure;
    call.out << "Imported " << inputName(file) << " into level " << current->levelNumber << " of " << archive
             << '\n';
    return 0;
}

int diffLevelsCommand(const CommandCall& call) {
    // Two to four words (the table's bounds); of three, a level and a text file in either order,
    // the level's number telling which.
    const std::span<const std::string> words = call.operands;
    // With four words, each side has two words. With three, a whole number in second place means
    // the level is on the left: "a.dat 3 b.json" splits 2 + 1, while "a.json b.dat 3" splits 1 +
    // 2. Two words split 1 + 1.
    const std::size_t leftSize =
        words.size() == 4 || (words.size() == 3 && parseWholeNumber(words[1])) ? 2 : 1;
    const auto before = diffSide(words.first(leftSize), call);
    if (!before)
        return kDiffFailure;
    const auto after = diffSide(words.subspan(leftSize), call);
    if (!after)
        return kDiffFailure;
    const std::vector<std::string> lines = levelDifferences(*before, *after);
    for (const std::string& line : lines)
        call.out << line << '\n';
    // Same bytes give no lines and status 0. Any line gives status 1, and every earlier failure
    // gives status 2.
    return lines.empty() ? 0 : kDiffFoundDifferences;
}

} // namespace dm
