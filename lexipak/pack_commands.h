#pragma once
// The commands that write text back into the pack with the pack's own tree: pack all blocks (/P),
// replace the last blocks (/R), and add a block before replacing the last blocks (/A). They work
// on a copy of the pack in memory; the caller writes the result to the file.

#include "lexipak/console.h"
#include "lexipak/file_text.h"
#include "lexipak/string_pack.h"

#include <optional>
#include <string>

namespace lexipak {

struct PackResult {
    std::optional<StringPack> toWrite; // the pack to write, nothing when it stays as it was
    bool completed = false;            // false after an error that ended the command
};

// Each takes the pack by value: the caller moves its pack in when it needs it no more, sparing a
// copy.
PackResult packAllBlocks(StringPack pack, FileText text, Console& console);
PackResult replaceLastBlocks(StringPack pack, FileText text, Console& console);

// The added empty block is kept even when the replacement that follows it fails.
PackResult addBlock(StringPack pack, FileText text, Console& console);

} // namespace lexipak
