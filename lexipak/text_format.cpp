/*
 * Builds the extraction text's header and block sections, ending every line with CR LF, and splits
 * a text back into lines. appendBlockSection writes a section, and blockSectionText wraps it for a
 * decoded block; a section's string lines are written into the text in one piece. TextLines keeps
 * the text and a read position that next moves past each line end.
 */
#include "lexipak/text_format.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace lexipak {
namespace {

constexpr std::string_view lineEnd = "\r\n";

void appendLine(std::string& text, std::string_view label, std::int64_t value) {
    text += label;
    text += std::to_string(value);
    text += lineEnd;
}

void appendHyphenLine(std::string& text) {
    text.append(78, '-');
    text += lineEnd;
}

// "<number>:  <string>" lines, made in place in one piece of the text.
void appendStringLines(std::string& text, std::span<const std::string_view> strings) {
    constexpr std::string_view separator = ":  ";
    constexpr std::size_t numberRoom = 20;
    // Room for the longest 64-bit number (20 digits) on each line lets one resize hold every line;
    // the text is cut back to what was written at the end.
    std::size_t room = 0;
    for (const std::string_view string : strings)
        room += numberRoom + separator.size() + string.size() + lineEnd.size();
    const std::size_t start = text.size();
    text.resize(start + room);
    char* out = text.data() + start;
    const auto put = [&out](std::string_view part) {
        out = std::copy(part.begin(), part.end(), out);
    };
    for (std::size_t i = 0; i < strings.size(); ++i) {
        // Lines are numbered from 0 by their position in `strings`.
        out = std::to_chars(out, out + numberRoom, i).ptr;
        put(separator);
        put(strings[i]);
        put(lineEnd);
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
}

} // namespace

std::string fileHeaderText(std::string_view packPath, std::size_t nodeCount,
                           std::int64_t blockCount) {
    std::string text = "Strings extracted from: ";
    text += packPath;
    text += lineEnd;
    appendLine(text, "Number of Nods: ", static_cast<std::int64_t>(nodeCount));
    appendLine(text, "Number of Blocks: ", blockCount);
    appendHyphenLine(text);
    return text;
}

void appendBlockSection(std::string& text, std::size_t blockNumber, std::uint16_t id,
                        std::uint16_t stringCount, std::span<const std::string_view> strings) {
    // The count line shows the block's stated count, while lines follow only for the strings
    // given, so the two differ for a block that did not fully decode.
    appendLine(text, "Block Nr: ", static_cast<std::int64_t>(blockNumber));
    appendLine(text, "ID: ", id);
    appendLine(text, "Nr of Strings: ", stringCount);
    appendStringLines(text, strings);
    appendHyphenLine(text);
}

std::string blockSectionText(std::size_t blockNumber, std::uint16_t id, const DecodedBlock& block) {
    const std::vector<std::string_view> strings(block.strings.begin(), block.strings.end());
    std::string text;
    appendBlockSection(text, blockNumber, id, block.stringCount, strings);
    return text;
}

std::optional<std::string_view> TextLines::next() {
    if (atEnd())
        return std::nullopt;
    const std::string_view text = contents_.text();
    const std::string_view rest = text.substr(position_);
    // The carriage return is searched for only before the first line feed, so the line ends at
    // whichever comes first.
    const void* lineFeed = std::memchr(rest.data(), '\n', rest.size());
    const std::size_t beforeLineFeed =
        lineFeed ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - rest.data())
                 : rest.size();
    const void* carriageReturn = std::memchr(rest.data(), '\r', beforeLineFeed);
    const std::size_t length =
        carriageReturn
            ? static_cast<std::size_t>(static_cast<const char*>(carriageReturn) - rest.data())
            : beforeLineFeed;
    // Trace "ab\r\ncd": the line is "ab" (length 2) and CR LF skips 2 bytes; then "cd" runs to the
    // end, and min() stops the position at the text's size, so atEnd turns true. A line feed that
    // ends the text gives no empty last line.
    const bool crLf = length + 1 < rest.size() && rest[length] == '\r' && rest[length + 1] == '\n';
    position_ = std::min(text.size(), position_ + length + (crLf ? 2 : 1));
    return rest.substr(0, length);
}

} // namespace lexipak
