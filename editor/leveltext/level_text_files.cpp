/*
 * Reads a level's text from a file or a stream, refusing any text larger than kLargestLevelText,
 * and writes text through replaceFileContents. Each failure is a Status whose message names the
 * file and the reason.
 */
#include "level_text_files.h"

#include "common/safe_file.h"

#include <fstream>

namespace dm {
namespace {

std::string readProblem(const std::string& name, const std::string& reason) {
    return "Cannot read \"" + name + "\": " + reason + ".";
}

Status tooLarge(const std::string& name) {
    return Status::failure(readProblem(name, "it is larger than any level's text (" +
                                                 std::to_string(kLargestLevelText) + " bytes)"));
}

} // namespace

Status readLevelTextStream(std::istream& in, const std::string& name, std::string& text) {
    text.clear();
    // Reads in 64 KiB chunks and checks the size after each one, so an input past the limit stops
    // early rather than being read whole.
    char buffer[1 << 16];
    // The gcount test keeps the last, partial chunk, whose read fails at end of input.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kLargestLevelText)
            return tooLarge(name);
    }
    // End of input sets failbit, which is not an error here; only badbit counts.
    if (in.bad())
        return Status::failure(readProblem(name, "the input cannot be read"));
    return Status::success();
}

Status readLevelTextFile(const std::string& path, std::string& text) {
    // An oversized file is refused by its size before it is opened; the stream read keeps its own
    // cap as well.
    const auto size = fileSize(path);
    if (!size)
        return Status::failure(readProblem(path, "the file cannot be found"));
    if (*size > kLargestLevelText)
        return tooLarge(path);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Status::failure(readProblem(path, "the file cannot be opened"));
    return readLevelTextStream(in, path, text);
}

Status writeLevelTextFile(const std::string& path, std::string_view text) {
    // The text's bytes are written unchanged.
    return replaceFileContents(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace dm
