#pragma once
// The commands that write text back into the pack with the pack's own tree: pack all blocks (/P),
// replace the last blocks (/R), and add a block before replacing the last blocks (/A). They work
// on a copy of the pack in memory; the caller writes the result to the file.

#include "lexipak/console.h"
#include "lexipak/file_text.h"
#include "lexipak/string_pack.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace lexipak {

struct PackResult {
    // The pack to write, nothing when it stays as it was. When a caller took the accepted blocks
    // and the command completed, they are not in it: its file is the pack's bytes with the range
    // from the first accepted block to the end of the last cut out, for the caller to put the
    // blocks in between.
    std::optional<StringPack> toWrite;
    bool completed = false; // false after an error that ended the command
};

// Takes each block as it is accepted, with its place in the pack to write, so that the caller can
// write it out while the next ones are coded. When empty, the blocks go into the returned pack.
using AcceptedBlock =
    std::function<void(std::size_t position, std::span<const std::uint8_t> bytes)>;

// Each takes the pack by value: the caller moves its pack in when it needs it no more, sparing a
// copy.
PackResult packAllBlocks(StringPack pack, FileText text, Console& console,
                         const AcceptedBlock& onAccepted);
PackResult replaceLastBlocks(StringPack pack, FileText text, Console& console,
                             const AcceptedBlock& onAccepted);

// The added empty block is kept even when the replacement that follows it fails.
PackResult addBlock(StringPack pack, FileText text, Console& console,
                    const AcceptedBlock& onAccepted);

} // namespace lexipak
