#include "lexipak/text_format.h"

namespace lexipak {
namespace {

constexpr std::string_view lineEnd = "\r\n";

std::string line(std::string_view label, std::int64_t value) {
    return std::string(label) + std::to_string(value) + std::string(lineEnd);
}

std::string hyphenLine() {
    return std::string(78, '-') + std::string(lineEnd);
}

} // namespace

std::string fileHeaderText(std::string_view packPath, std::size_t nodeCount,
                           std::int64_t blockCount) {
    return "Strings extracted from: " + std::string(packPath) + std::string(lineEnd) +
           line("Number of Nods: ", static_cast<std::int64_t>(nodeCount)) +
           line("Number of Blocks: ", blockCount) + hyphenLine();
}

std::string blockSectionText(std::size_t blockNumber, std::uint16_t id, const DecodedBlock& block) {
    std::string text = line("Block Nr: ", static_cast<std::int64_t>(blockNumber)) +
                       line("ID: ", id) + line("Nr of Strings: ", block.stringCount);
    for (std::size_t i = 0; i < block.strings.size(); ++i)
        text += std::to_string(i) + ":  " + block.strings[i] + std::string(lineEnd);
    return text + hyphenLine();
}

std::optional<std::string> TextLines::next() {
    if (atEnd())
        return std::nullopt;
    const std::size_t end = text_.find_first_of("\r\n", position_);
    if (end == std::string::npos) {
        std::string last = text_.substr(position_);
        position_ = text_.size();
        return last;
    }
    std::string found = text_.substr(position_, end - position_);
    const bool crLf = text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n';
    position_ = end + (crLf ? 2 : 1);
    return found;
}

} // namespace lexipak
