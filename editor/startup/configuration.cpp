/*
 * Reads and writes the three-line settings file, and derives a dialog's start directory from a
 * chosen file name. Reading accepts CR LF, a bare CR or a bare LF as line endings. It then pads or
 * cuts the result to exactly three lines.
 */
#include "configuration.h"

#include "common/safe_file.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace dm {
namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // CR LF counts as one ending, so "a\r\nb" gives "a" and "b", not an empty line between
        // them.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines.push_back(line);
        line.clear();
    }
    // A last line without an ending still counts, while a trailing ending adds no empty line.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

} // namespace

Status readConfiguration(const std::string& path, Configuration& configuration) {
    // Cleared first, so a failure that sets no errno reports ENOENT rather than a value left over
    // from an earlier call.
    errno = 0;
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return Status::failure("Cannot read \"" + path +
                               "\": " + std::strerror(errno != 0 ? errno : ENOENT));
    std::vector<std::string> lines = splitLines(std::string(bytes->begin(), bytes->end()));
    // Extra lines are dropped and missing ones become empty, so the three assignments below never
    // index past the end.
    lines.resize(3);
    configuration = {lines[0], lines[1], lines[2]};
    return Status::success();
}

Status writeConfiguration(const std::string& path, const Configuration& configuration) {
    const std::string text = configuration.TexturePath + "\r\n" + configuration.OpenDirectory +
                             "\r\n" + configuration.SaveDirectory + "\r\n";
    return replaceFileContents(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string directoryOfChosenFile(const std::string& fileName) {
    const auto last = fileName.find_last_of("/\\:");
    if (last == std::string::npos)
        return {};
    // A drive prefix keeps its colon, e.g. "C:A.ARK" gives "C:".
    if (fileName[last] == ':')
        return fileName.substr(0, last + 1);
    const bool keepSeparator =
        last == 0 || fileName[last - 1] == ':' || isSeparator(fileName[last - 1]);
    // Otherwise the separator is dropped, e.g. "dir/A.ARK" gives "dir".
    return fileName.substr(0, keepSeparator ? last + 1 : last);
}

} // namespace dm
