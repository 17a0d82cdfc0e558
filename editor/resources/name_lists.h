#pragma once
// The game's object, spell, creature and owner names, read at start from the list files that
// lexipak writes next to the editor.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace dm {

struct NameLists {
    static constexpr std::size_t NameCount = 512;
    static constexpr std::size_t OwnerCount = 28;

    // Names are the files' bytes; an entry the file has no line for is empty.
    std::array<std::string, NameCount> ObjectNames;
    std::array<std::string, NameCount> SpellNames;
    std::array<std::string, NameCount> NpcNames;
    std::array<std::string, OwnerCount> OwnerNames;
};

// Empties the four lists, then reads objects.lst, spells.lst, npcnames.lst and owners.lst from
// `directory`. The lists are independent: a file that cannot be opened or read leaves its list
// empty and gives a message that names it, and the others are still read. Returns the messages in
// this order; none when all four were read.
std::vector<std::string> loadNameLists(const std::string& directory, NameLists& lists);

// The name a list line holds: everything after the first colon and the two characters that
// follow it (the whole line when it has no colon, less its first two characters), without the
// last character, the end marker.
std::string nameFromListLine(const std::string& line);

} // namespace dm
