#pragma once
// The game's object, spell, creature and owner names, read at start from the list files that
// lexipak writes next to the editor.

#include "common/status.h"

#include <array>
#include <cstddef>
#include <string>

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
// `directory` in this order. A file that cannot be opened or read stops there with a message that
// names it: the lists before it are filled, it and the ones after it stay empty.
Status loadNameLists(const std::string& directory, NameLists& lists);

// The name a list line holds: everything after the first colon and the two characters that
// follow it (the whole line when it has no colon, less its first two characters), without the
// last character, the end marker.
std::string nameFromListLine(const std::string& line);

} // namespace dm
