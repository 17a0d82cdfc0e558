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
    std::string_view DeletionMessage; // shown when there is no old file to renew
};

// objects, spells, npcnames, owners: the order in which they are read and regenerated.
const std::array<NameListFile, 4>& nameListFiles();

// The directory followed by the file name, with a "/" between them unless the directory already
// ends with a separator (or is empty).
std::string nameListPath(const std::string& directory, std::string_view fileName);

// The arguments lexipak receives to write the list's block into the file at `listPath`: the pack,
// the file, "/e" and the block number, each one argument whatever blanks they hold.
std::vector<std::string> updateStringsArguments(const std::string& packPath,
                                                const std::string& listPath,
                                                const NameListFile& list);

// Whether `text` is a complete list of the list's block as the tool's one-block extraction writes
// it: the three header lines, with the list's own block number, and the closing line of 78
// hyphens at its end.
bool isCompleteNameList(std::string_view text, const NameListFile& list);

} // namespace dm
