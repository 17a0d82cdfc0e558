/*
 * Takes the argument words, opens and loads the pack, checks where its blocks lie, and sends the
 * command either to extraction or to packing, which writes the new pack file. Every failure only
 * prints to the Console and returns. The exit status then comes from whether any error was
 * reported.
 */
#include "lexipak/lexipak.h"

#include "lexipak/command_line.h"
#include "lexipak/console.h"
#include "lexipak/extract_commands.h"
#include "lexipak/file_access.h"
#include "lexipak/numeric_value.h"
#include "lexipak/pack_commands.h"
#include "lexipak/pack_file_writer.h"
#include "safefile/safe_file.h"

namespace lexipak {
namespace {

// The first, second and optional fourth argument words: pack path, text path, and the block number
// or first block.
struct Words {
    std::string packPath;
    std::string textPath;
    std::optional<std::string> blockNumber;
};

void runExtraction(Command command, const StringPack& pack, const Words& words, Console& console) {
    // /E with no block number extracts every block, starting from block 0.
    if (command == Command::extract && !words.blockNumber) {
        extractBlocks(pack, words.packPath, words.textPath, 0, console);
        return;
    }
    // A word such as "2.5" becomes 2, and one without a number becomes 0. /E passes even a
    // negative k on, while /L refuses it below.
    const std::int64_t k = wholeNumber(numericValue(*words.blockNumber));
    if (command == Command::extract)
        extractOneBlock(pack, words.textPath, k, console);
    else if (k < 0)
        console.error(" Error: Block not Exist!");
    else
        extractBlocks(pack, words.packPath, words.textPath, static_cast<std::size_t>(k), console);
}

void runPacking(Command command, StringPack pack, int packWriteError, const Words& words,
                Console& console) {
    std::string failure;
    std::optional<FileText> text = readTextFile(words.textPath, failure);
    if (!text) {
        console.error("Error: Cannot read \"" + words.textPath + "\": " + failure);
        return;
    }
    // Anything other than /P and /R runs as /A.
    const auto run = command == Command::pack      ? packAllBlocks
                     : command == Command::replace ? replaceLastBlocks
                                                   : addBlock;
    // A pack that cannot be written is not started on; the command still runs and reports.
    std::optional<PackFileWriter> writer;
    // Left empty when the pack cannot be written, so the command keeps its blocks in the returned
    // pack instead of handing them to a writer.
    AcceptedBlock accepted;
    if (packWriteError == 0) {
        writer.emplace(words.packPath);
        accepted = [&writer](std::size_t position, std::span<const std::uint8_t> bytes) {
            writer->accept(position, bytes);
        };
    }
    const PackResult result = run(std::move(pack), std::move(*text), console, accepted);
    if (!result.toWrite)
        return;
    // With no writer, the write error found on opening is reported only now, after the command has
    // run and printed its own lines.
    failure = writer ? writer->finish(result.toWrite->file.view(), result.completed)
                     : safefile::cannotWriteMessage(words.packPath, packWriteError);
    if (!failure.empty())
        console.error(" Error: " + failure);
    else if (result.completed)
        console.line(" ---- Done! ----");
}

void runCommand(Command command, const Words& words, Console& console) {
    std::string failure;
    std::optional<PackFile> file = openPackFile(words.packPath, failure);
    if (!file) {
        console.error("Error: Cannot open \"" + words.packPath + "\": " + failure);
        return;
    }
    LoadResult loaded = loadStringPack(std::move(file->bytes));
    if (!loaded.pack) {
        console.error(loaded.refusal);
        return;
    }
    // One message for each broken code the loader counted; the run still goes on.
    for (std::size_t i = 0; i < loaded.brokenCodes; ++i)
        console.error("Error in Tree!");
    // /P writes a new directory, so it alone works on a pack whose blocks are out of place.
    if (command != Command::pack) {
        if (const auto fault = findPlacementFault(*loaded.pack)) {
            console.error(*fault);
            return;
        }
    }
    if (command == Command::extract || command == Command::extractLast)
        runExtraction(command, *loaded.pack, words, console);
    else
        runPacking(command, std::move(*loaded.pack), file->writeError, words, console);
}

} // namespace

int runLexipak(std::span<const std::string> words, std::ostream& out) {
    Console console(out);
    // Fewer than three words means there is no command word, so only the usage text is shown.
    if (words.size() < 3) {
        for (const std::string_view line : usageLines())
            console.line(line);
        return exitUsage;
    }
    const std::optional<Command> command = commandFromWord(words[2]);
    if (!command)
        console.error("Error: Unknown Command: " + words[2]);
    else if (*command == Command::extractLast && words.size() < 4)
        console.error("Error: First Block Must be specified!");
    else
        runCommand(*command,
                   {words[0], words[1], words.size() > 3 ? words[3] : std::optional<std::string>()},
                   console);
    // The status depends only on whether any error was printed, so a command refused after a good
    // load still gives exitFailure.
    return console.errorReported() ? exitFailure : exitSuccess;
}

} // namespace lexipak
