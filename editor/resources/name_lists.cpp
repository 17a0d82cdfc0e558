#include "name_lists.h"

#include "common/status.h"
#include "name_list_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <span>

namespace dm {
namespace {

// A line ends at a carriage return, and a line feed right after it is skipped. A line feed on its
// own belongs to the line: a name that contains one arrives whole.
bool readListLine(std::istream& in, std::string& line) {
    if (in.peek() == std::char_traits<char>::eof())
        return false;
    std::getline(in, line, '\r');
    if (in.peek() == '\n')
        in.get();
    return true;
}

Status readFailure(const std::string& path, int error) {
    return Status::failure("Cannot read \"" + path + "\": " + std::strerror(error));
}

Status readList(const std::string& path, std::size_t skippedLines, std::span<std::string> names) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return readFailure(path, errno != 0 ? errno : ENOENT);
    std::string line;
    std::size_t skipped = 0;
    while (skipped < skippedLines && readListLine(in, line))
        ++skipped;
    // A list longer than its array keeps its first lines; the rest, from the closing line of
    // hyphens on, are dropped.
    for (std::size_t i = 0; i < names.size() && readListLine(in, line); ++i)
        names[i] = nameFromListLine(line);
    if (in.bad()) {
        std::fill(names.begin(), names.end(), std::string());
        return readFailure(path, errno != 0 ? errno : EIO);
    }
    return Status::success();
}

} // namespace

std::string nameFromListLine(const std::string& line) {
    const std::size_t colon = line.find(':');
    const std::size_t prefix = colon == std::string::npos ? 2 : colon + 3;
    if (line.size() <= prefix + 1)
        return {};
    return line.substr(prefix, line.size() - prefix - 1);
}

std::vector<std::string> loadNameLists(const std::string& directory, NameLists& lists) {
    lists = NameLists{};
    const std::array<std::span<std::string>, 4> targets{lists.ObjectNames, lists.SpellNames,
                                                        lists.NpcNames, lists.OwnerNames};
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const NameListFile& file = nameListFiles()[i];
        if (Status status =
                readList(nameListPath(directory, file.FileName), file.SkippedLines, targets[i]);
            !status.ok())
            problems.push_back(status.message());
    }
    return problems;
}

} // namespace dm
