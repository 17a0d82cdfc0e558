#include "name_list_files.h"

namespace dm {
namespace {

// Only the blank separates words; runs of blanks count as one, so no word is empty.
std::vector<std::string> splitAtBlanks(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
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

std::string parameterTail(const NameListFile& list) {
    return std::string(list.FileName) + " /e " + std::to_string(list.BlockNumber);
}

std::vector<std::string> updateStringsArguments(const std::string& packPath,
                                                const std::string& editorDirectory,
                                                const NameListFile& list) {
    // The tail starts with the file name, so directory + tail is the list's path and the rest.
    return splitAtBlanks(packPath + " " + nameListPath(editorDirectory, parameterTail(list)));
}

} // namespace dm
