#pragma once
// Reading block sections back from the text file, apart from coding their strings. The three
// header lines of a section are told apart by their order alone; their labels are not read. A
// string runs on over further lines up to the first line that ends with the end marker.

#include "lexipak/file_text.h"
#include "lexipak/joined_strings.h"
#include "lexipak/text_format.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lexipak {

// The largest string count and string offset a block's 16-bit fields hold.
inline constexpr std::size_t maxBlockField = 65535;

struct StringLine {
    std::size_t index = 0; // the string's number, within the section's count
    std::string_view text;
};

struct ConsoleMessage {
    std::string text;
    bool error = false; // an error, not just a line
};

using SectionStep = std::variant<StringLine, ConsoleMessage>;

enum class SectionEnd {
    complete,
    textEnded,     // the text ended before the section's last string
    countTooLarge, // the section claims more strings than a block can count
};

// One block section as read: its strings and what the console is to show, in the order of its
// lines.
struct BlockSection {
    SectionEnd end = SectionEnd::textEnded;
    // The id in force after the section; it carries over to sections without one.
    std::uint16_t id = 0;
    std::int64_t count = 0; // the section's string count
    std::vector<SectionStep> steps;
    JoinedStrings joined; // the strings that ran over several lines, which steps view
};

class BlockTextParser {
  public:
    explicit BlockTextParser(FileText text) : lines_(std::move(text)) {}

    // Reads up to the first line holding "Number of Blocks:" in any letter case and returns the
    // value after that line's first colon, or 0 when no line holds it.
    double readBlockCount();

    // Reads the next section from where the previous read stopped. Its strings view the text,
    // which lives as long as the parser.
    BlockSection next();

  private:
    struct Progress;

    bool takeHeaderLine(Progress& block, std::string_view line, std::string_view value);
    bool takeStringLine(Progress& block, std::string_view key, std::string_view value);
    std::string_view readStringText(std::string_view first, BlockSection& section);

    TextLines lines_;
    std::uint16_t currentId_ = 0;
};

} // namespace lexipak
