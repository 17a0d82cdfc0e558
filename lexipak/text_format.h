#pragma once
// The text file: an optional file header, then one section per block. The tool writes every line
// with CR LF; a line feed inside a string is written bare, so the string runs on to the next line.
//
//   Strings extracted from: <pack path>
//   Number of Nods: <node count>
//   Number of Blocks: <sections that follow>
//   ------------------------------------------------------------------------------
//   Block Nr: <position in the directory>
//   ID: <block id>
//   Nr of Strings: <string count>
//   0:  <text>|
//   ...
//   ------------------------------------------------------------------------------

#include "lexipak/file_text.h"
#include "lexipak/huffman.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace lexipak {

std::string fileHeaderText(std::string_view packPath, std::size_t nodeCount,
                           std::int64_t blockCount);

std::string blockSectionText(std::size_t blockNumber, std::uint16_t id, const DecodedBlock& block);
// The same, appended to `text`, for a block of `stringCount` strings of which `strings` were
// decoded.
void appendBlockSection(std::string& text, std::size_t blockNumber, std::uint16_t id,
                        std::uint16_t stringCount, std::span<const std::string_view> strings);

// Splits text into lines that end at a line feed, at CR LF or at a lone carriage return; the
// line end is not part of the line. The lines are views into the text the object holds.
class TextLines {
  public:
    explicit TextLines(FileText text) : contents_(std::move(text)) {}
    explicit TextLines(std::string text) : contents_(std::move(text)) {}

    std::optional<std::string_view> next();
    bool atEnd() const { return position_ >= contents_.text().size(); }

  private:
    FileText contents_;
    std::size_t position_ = 0;
};

} // namespace lexipak
