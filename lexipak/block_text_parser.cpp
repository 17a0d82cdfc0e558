#include "lexipak/block_text_parser.h"

#include "lexipak/numeric_value.h"
#include "lexipak/string_pack.h"

#include <algorithm>

namespace lexipak {
namespace {

constexpr std::int64_t unknownCount = -1;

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

struct BlockTextParser::Progress {
    BlockSection section;
    int headerLines = 0;
};

double BlockTextParser::readBlockCount() {
    while (const auto line = lines_.next()) {
        if (lowerCase(std::string(*line)).find("number of blocks:") != std::string::npos)
            return numericValue(line->substr(line->find(':') + 1));
    }
    return 0;
}

BlockSection BlockTextParser::next() {
    Progress block;
    block.section.count = unknownCount;
    bool finished = false;
    while (!finished) {
        const auto read = lines_.next();
        if (!read) {
            block.section.end = SectionEnd::textEnded;
            break;
        }
        const std::string_view line = trimLeadingBlanks(*read);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view key = trimTrailingBlanks(line.substr(0, colon));
        const std::string_view value = line.substr(colon + 1);
        const bool header = block.section.count == unknownCount && !isStringNumber(key);
        finished = header ? takeHeaderLine(block, line, value) : takeStringLine(block, key, value);
    }
    block.section.id = currentId_;
    return std::move(block.section);
}

// Returns whether the line ends the section.
bool BlockTextParser::takeHeaderLine(Progress& block, std::string_view line,
                                     std::string_view value) {
    BlockSection& section = block.section;
    const double number = numericValue(value);
    switch (block.headerLines) {
    case 0: // the block number: the directory position decides it
        break;
    case 1:
        currentId_ = static_cast<std::uint16_t>(wholeNumber(number));
        break;
    case 2:
        section.count = wholeNumber(number);
        if (section.count > static_cast<std::int64_t>(maxBlockField)) {
            section.end = SectionEnd::countTooLarge;
            return true;
        }
        section.steps.reserve(static_cast<std::size_t>(std::max<std::int64_t>(section.count, 0)));
        break;
    default:
        section.steps.emplace_back(ConsoleMessage{"???: " + signedNumberText(number), false});
        section.steps.emplace_back(ConsoleMessage{"(" + std::string(line) + ")", false});
    }
    if (section.count == 0) {
        section.end = SectionEnd::complete;
        return true;
    }
    ++block.headerLines;
    return false;
}

// Returns whether the line ends the section.
bool BlockTextParser::takeStringLine(Progress& block, std::string_view key,
                                     std::string_view value) {
    BlockSection& section = block.section;
    if (section.count < 0) {
        section.steps.emplace_back(ConsoleMessage{" Error: String Before Header!", true});
        return false;
    }
    // The two blanks after the colon separate; further blanks belong to the text.
    const std::string_view text =
        readStringText(value.size() > 2 ? value.substr(2) : std::string_view(), section);
    const std::int64_t number = wholeNumber(numericValue(key));
    if (number < 0 || number >= section.count) {
        section.steps.emplace_back(
            ConsoleMessage{" Error: String Nr " + std::to_string(number) + " not in 0.." +
                               std::to_string(section.count - 1) + ", skipped!",
                           true});
        return false;
    }
    section.steps.emplace_back(StringLine{static_cast<std::size_t>(number), text});
    if (number + 1 != section.count)
        return false;
    section.end = SectionEnd::complete;
    return true;
}

// Only the line just added can end the string: the line feeds between the lines are no blanks,
// so the text before it never ends with the marker once its own line did not. A string on one line
// is a view of it; one over several lines is put together in the section.
std::string_view BlockTextParser::readStringText(std::string_view first, BlockSection& section) {
    if (endsWithMarker(first))
        return first;
    JoinedStrings& joined = section.joined;
    joined.begin();
    joined.append(first);
    for (bool ended = false; !ended;) {
        const auto next = lines_.next();
        if (!next)
            break;
        ended = endsWithMarker(*next);
        joined.append("\n");
        joined.append(*next);
    }
    return joined.finish();
}

} // namespace lexipak
