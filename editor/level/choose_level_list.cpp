/*
 * Builds the Choose Level dialog's texts from the archive directory, and reads them back. Each
 * line starts with its level number, and levelNumberOfLine later parses the first four characters.
 * The world table turns a line index into a world and level label.
 */
#include "choose_level_list.h"

#include "archive/level_group.h"
#include "common/whole_number_text.h"

#include <array>

namespace dm {
namespace {

constexpr std::array<const char*, 10> kWorldNames{"Britannia",
                                                  "The Prison Tower",
                                                  "Killorn Keep",
                                                  "the Ice Caverns",
                                                  "Talorus",
                                                  "the Scintillus Academy Final Exam",
                                                  "the Tomb of Praecor Loth",
                                                  "the Pits of Carnage",
                                                  "the Ethereal Void",
                                                  "?"};

} // namespace

std::vector<std::string> chooseLevelLines(const ArkDirectory& directory) {
    std::vector<std::string> lines;
    for (std::int32_t level = 0; level < listedLevelCount(directory.blockCount()); ++level) {
        std::string line = std::to_string(level);
        // An offset of zero or below means the slot has no level block.
        if (directory.entry(BlockTable::Offsets, level) <= 0)
            line += "   (Unused)";
        else if (directory.isCompressed(level))
            line += "    (Compressed)";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string worldName(std::int32_t world) {
    const auto last = static_cast<std::int32_t>(kWorldNames.size()) - 1;
    // Any world below 0, or from 9 on, falls to the last entry, "?".
    return kWorldNames[static_cast<std::size_t>(world >= 0 && world < last ? world : last)];
}

std::string worldLevelLabel(std::int32_t line) {
    return worldName(line / 8) + ",  Level: " + std::to_string(line % 8 + 1);
}

std::optional<std::int32_t> levelNumberOfLine(const std::string& line) {
    // "12    (Compressed)" gives the head "12  ", which is trimmed to "12"; a head of only spaces
    // is trimmed to empty.
    std::string head = line.substr(0, 4);
    head.erase(head.find_last_not_of(' ') + 1);
    return parseWholeNumber(head);
}

} // namespace dm
