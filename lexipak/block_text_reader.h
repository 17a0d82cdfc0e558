#pragma once
// Reading block sections back from the text file. The three header lines of a section are told
// apart by their order alone; their labels are not read. A string runs on over further lines up
// to the first line that ends with the end marker.

#include "lexipak/console.h"
#include "lexipak/string_encoder.h"
#include "lexipak/string_pack.h"
#include "lexipak/text_format.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexipak {

enum class BlockStatus {
    complete,
    textEnded, // the text ended before the block's last string
    tooLarge,  // more strings or string bytes than the 16-bit counts and offsets can hold
};

struct ParsedBlock {
    BlockStatus status = BlockStatus::textEnded;
    std::vector<std::uint8_t> bytes;
};

class BlockTextReader {
  public:
    BlockTextReader(FileText text, const StringPack& pack, Console& console)
        : lines_(std::move(text)), encoder_(pack), console_(console) {}

    // Reads up to the first line holding "Number of Blocks:" in any letter case and returns the
    // value after that line's first colon, or 0 when no line holds it.
    double readBlockCount();

    // Reads the next block section from where the previous read stopped and returns the block's
    // bytes, coded with the pack's tree. currentId() is then the block's id.
    ParsedBlock parseBlockText();

    // The id from the latest id line; it carries over to blocks without one.
    std::uint16_t currentId() const { return currentId_; }

  private:
    struct BlockState;

    std::optional<ParsedBlock> takeHeaderLine(BlockState& block, std::string_view line,
                                              std::string_view value);
    std::optional<ParsedBlock> takeStringLine(BlockState& block, std::string_view key,
                                              std::string_view value);
    std::string_view readStringText(std::string_view first);
    void appendEncoded(BlockState& block, std::string_view text);

    TextLines lines_;
    StringEncoder encoder_;
    Console& console_;
    std::uint16_t currentId_ = 0;
    std::string joined_; // a string that runs over several lines
};

} // namespace lexipak
