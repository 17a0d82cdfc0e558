/*
 * Builds the name lists on the first call only, in a heap object held by a function-local static
 * that later calls share. Each object, spell and NPC entry is numbered, such as "item 7" or "spell
 * 7", and each owner entry is named like "owner 3".
 */
#include "support/names.h"

#include <memory>

namespace dm::fuzz {

const NameLists& fuzzNames() {
    static const std::unique_ptr<NameLists> names = [] {
        auto lists = std::make_unique<NameLists>();
        for (std::size_t i = 0; i < NameLists::NameCount; ++i) {
            lists->ObjectNames[i] = "item " + std::to_string(i);
            lists->SpellNames[i] = "spell " + std::to_string(i);
            lists->NpcNames[i] = "npc " + std::to_string(i);
        }
        for (std::size_t i = 0; i < NameLists::OwnerCount; ++i)
            lists->OwnerNames[i] = "owner " + std::to_string(i);
        return lists;
    }();
    return *names;
}

} // namespace dm::fuzz
