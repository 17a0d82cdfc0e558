#pragma once
// The four name list files next to the editor, which lexipak regenerates from the string pack,
// and how the editor asks it to.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

struct NameListFile {
    std::string_view FileName;        // in the editor's directory
    int BlockNumber;                  // position in the string pack's directory
    std::size_t SkippedLines;         // lines before the first stored name
    std::string_view DeletionMessage; // shown when the old file cannot be deleted
};

// objects, spells, npcnames, owners: the order in which they are read and regenerated.
const std::array<NameListFile, 4>& nameListFiles();

// The directory followed by the file name, with a "/" between them unless the directory already
// ends with a separator (or is empty).
std::string nameListPath(const std::string& directory, std::string_view fileName);

// The end of the tool's parameter string for a list: file name, "/e", block number.
std::string parameterTail(const NameListFile& list);

// The arguments lexipak receives for one list: the parameter string "PACK DIRECTORY+TAIL" split
// at blanks the way the tool splits its command line, so a path with a blank arrives in pieces.
std::vector<std::string> updateStringsArguments(const std::string& packPath,
                                                const std::string& editorDirectory,
                                                const NameListFile& list);

} // namespace dm
