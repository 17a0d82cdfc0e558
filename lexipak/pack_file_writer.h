#pragma once
// Writing the pack a packing command makes: the blocks go to the new file as the command accepts
// them, in large pieces, so that the disk works while the rest of the text is coded; the header,
// the directory and whatever lies beyond the blocks follow when the command is done.

#include "safefile/safe_file.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lexipak {

class PackFileWriter {
  public:
    explicit PackFileWriter(std::string path) : path_(std::move(path)), file_(path_) {}

    // An accepted block at its place in the pack (pack_commands.h); each lies where the one before
    // it ends, as the packing commands accept them.
    void accept(std::size_t position, std::span<const std::uint8_t> bytes);

    // Puts the finished pack in place. When the command completed (`blocksFinal`), `pack` is the
    // pack with the accepted blocks cut out (pack_commands.h), written around them; otherwise it
    // is the whole pack, written anew. Returns what failed, or an empty text.
    [[nodiscard]] std::string finish(std::span<const std::uint8_t> pack, bool blocksFinal);

  private:
    void writePending();

    std::string path_;
    safefile::FileReplacement file_;
    std::vector<std::uint8_t> pending_; // accepted bytes not yet written, ending at end_
    std::size_t start_ = 0;             // the accepted bytes lie at start_ … end_ - 1
    std::size_t end_ = 0;
    bool accepted_ = false;
};

} // namespace lexipak
