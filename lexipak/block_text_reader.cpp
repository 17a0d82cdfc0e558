#include "lexipak/block_text_reader.h"

#include "lexipak/huffman.h"
#include "lexipak/numeric_value.h"

#include <algorithm>
#include <string_view>

namespace lexipak {
namespace {

constexpr std::int64_t unknownCount = -1;
constexpr std::size_t maxBlockField = 65535;

std::string_view trimLeadingBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string_view trimTrailingBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool endsWithMarker(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last != std::string_view::npos && text[last] == endMarker;
}

// Among keys whose value is 0, only "0" itself numbers a string.
bool isStringNumber(std::string_view key) {
    return numericValue(key) != 0 || key == "0";
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

struct BlockTextReader::BlockState {
    int headerLines = 0;
    std::int64_t count = unknownCount;
    std::vector<std::size_t> offsets; // grows up to the count as strings arrive
    std::vector<std::uint8_t> data;
};

double BlockTextReader::readBlockCount() {
    while (const auto line = lines_.next()) {
        if (lowerCase(std::string(*line)).find("number of blocks:") != std::string::npos)
            return numericValue(line->substr(line->find(':') + 1));
    }
    return 0;
}

ParsedBlock BlockTextReader::parseBlockText() {
    BlockState block;
    while (const auto read = lines_.next()) {
        const std::string_view line = trimLeadingBlanks(*read);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view key = trimTrailingBlanks(line.substr(0, colon));
        const std::string_view value = line.substr(colon + 1);
        const bool header = block.count == unknownCount && !isStringNumber(key);
        auto finished =
            header ? takeHeaderLine(block, line, value) : takeStringLine(block, key, value);
        if (finished)
            return std::move(*finished);
    }
    return {BlockStatus::textEnded, {}};
}

std::optional<ParsedBlock> BlockTextReader::takeHeaderLine(BlockState& block, std::string_view line,
                                                           std::string_view value) {
    const double number = numericValue(value);
    switch (block.headerLines) {
    case 0: // the block number: the directory position decides it
        break;
    case 1:
        currentId_ = static_cast<std::uint16_t>(wholeNumber(number));
        break;
    case 2:
        block.count = wholeNumber(number);
        if (block.count > static_cast<std::int64_t>(maxBlockField))
            return ParsedBlock{BlockStatus::tooLarge, {}};
        break;
    default:
        console_.line("???: " + signedNumberText(number));
        std::string quoted = "(";
        quoted += line;
        quoted += ')';
        console_.line(quoted);
    }
    if (block.count == 0)
        return ParsedBlock{BlockStatus::complete, {0, 0}};
    ++block.headerLines;
    return std::nullopt;
}

std::optional<ParsedBlock> BlockTextReader::takeStringLine(BlockState& block, std::string_view key,
                                                           std::string_view value) {
    if (block.count < 0) {
        console_.error(" Error: String Before Header!");
        return std::nullopt;
    }
    // The two blanks after the colon separate; further blanks belong to the text.
    const std::string_view text =
        readStringText(value.size() > 2 ? value.substr(2) : std::string_view());
    const std::int64_t number = wholeNumber(numericValue(key));
    if (number < 0 || number >= block.count) {
        console_.error(" Error: String Nr " + std::to_string(number) + " not in 0.." +
                       std::to_string(block.count - 1) + ", skipped!");
        return std::nullopt;
    }
    const auto i = static_cast<std::size_t>(number);
    if (block.offsets.size() <= i)
        block.offsets.resize(i + 1);
    block.offsets[i] = block.data.size();
    appendEncoded(block, text);
    if (number + 1 != block.count)
        return std::nullopt;

    block.offsets.resize(static_cast<std::size_t>(block.count));
    if (std::ranges::any_of(block.offsets, [](std::size_t o) { return o > maxBlockField; }))
        return ParsedBlock{BlockStatus::tooLarge, {}};
    return ParsedBlock{BlockStatus::complete,
                       assembleBlock(block.offsets.size(), block.offsets, block.data)};
}

// Only the line just added can end the string: the line feeds between the lines are no blanks,
// so the text before it never ends with the marker once its own line did not. A string on one line
// is a view of it; one over several lines is put together in joined_.
std::string_view BlockTextReader::readStringText(std::string_view first) {
    if (endsWithMarker(first))
        return first;
    joined_.assign(first);
    for (bool ended = false; !ended;) {
        const auto next = lines_.next();
        if (!next)
            break;
        ended = endsWithMarker(*next);
        joined_ += '\n';
        joined_ += *next;
    }
    return joined_;
}

// A string cut at a character without a code still gets its end marker, so that the strings
// after it in the block keep their own boundaries.
void BlockTextReader::appendEncoded(BlockState& block, std::string_view text) {
    const std::size_t start = block.data.size();
    const EncodedLength encoded = encoder_.append(text, block.data);
    if (encoded.charMissing) {
        console_.error(" Error: Char not Found in Tree!");
        block.data.resize(start);
        std::string cut(text.substr(0, encoded.characters));
        cut += endMarker;
        encoder_.append(cut, block.data);
    }
}

} // namespace lexipak
