#include "name_list_files.h"

#include <algorithm>

namespace dm {
namespace {

constexpr std::string_view LineEnd = "\r\n";

// Takes `prefix`, a whole number and the line end from the front of `text`.
bool takeNumberLine(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    const std::size_t end = text.find(LineEnd);
    const std::string_view digits = text.substr(0, end);
    if (end == std::string_view::npos || digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    text.remove_prefix(end + LineEnd.size());
    return true;
}

} // namespace

const std::array<NameListFile, 4>& nameListFiles() {
    static const std::array<NameListFile, 4> files{{
        {"objects.lst", 3, 3, "Error Deleting: Objects.lst!"},
        {"spells.lst", 5, 3, "Error Deleting: Spells.lst!"},
        {"npcnames.lst", 6, 3, "Error Deleting: Npcnames.lst!"},
        // The owners are strings 371 on of block 0: skip the header and the 371 before them.
        {"owners.lst", 0, 374, "Error Deleting: Owners.lst!"},
    }};
    return files;
}

std::string nameListPath(const std::string& directory, std::string_view fileName) {
    const bool needsSeparator =
        !directory.empty() && directory.back() != '/' && directory.back() != '\\';
    return directory + (needsSeparator ? "/" : "") + std::string(fileName);
}

std::vector<std::string> updateStringsArguments(const std::string& packPath,
                                                const std::string& listPath,
                                                const NameListFile& list) {
    return {packPath, listPath, "/e", std::to_string(list.BlockNumber)};
}

bool isCompleteNameList(std::string_view text, const NameListFile& list) {
    const std::string block = "Block Nr: " + std::to_string(list.BlockNumber) + "\r\n";
    if (!text.starts_with(block))
        return false;
    text.remove_prefix(block.size());
    if (!takeNumberLine(text, "ID: ") || !takeNumberLine(text, "Nr of Strings: "))
        return false;
    // The strings' lines, each ended by a line end, then the closing line.
    const std::string closing = std::string(78, '-') + "\r\n";
    if (!text.ends_with(closing))
        return false;
    text.remove_suffix(closing.size());
    return text.empty() || text.ends_with(LineEnd);
}

} // namespace dm
