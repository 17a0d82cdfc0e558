// The name list reader on arbitrary list files: the input holds objects.lst, spells.lst,
// npcnames.lst and owners.lst one after another (see input_parts.h); the lists the input does not
// reach are missing. Checked besides the sanitizers: one message per missing file and none
// otherwise, and the missing lists are empty.

#include "resources/name_list_files.h"
#include "resources/name_lists.h"
#include "support/input_parts.h"
#include "support/scratch_files.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

namespace {

bool allEmpty(std::span<const std::string> names) {
    return std::all_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& files = dm::nameListFiles();
    const auto parts = dm::fuzz::splitInput({data, size}, files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i < parts.size())
            dm::fuzz::writeScratchFile(files[i].FileName, parts[i]);
        else
            dm::fuzz::removeScratchFile(files[i].FileName);
    }

    const auto lists = std::make_unique<dm::NameLists>();
    lists->ObjectNames.fill("stale");
    const std::vector<std::string> problems =
        dm::loadNameLists(dm::fuzz::scratchDirectory().string(), *lists);
    if (problems.size() != files.size() - parts.size())
        std::abort();
    const std::array<std::span<const std::string>, 4> loaded{lists->ObjectNames, lists->SpellNames,
                                                             lists->NpcNames, lists->OwnerNames};
    for (std::size_t i = parts.size(); i < loaded.size(); ++i)
        if (!allEmpty(loaded[i]))
            std::abort(); // a missing list was filled
    return 0;
}
