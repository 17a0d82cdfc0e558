#include "lexipak/block_text_reader.h"

#include "lexipak/huffman.h"

#include <algorithm>

namespace lexipak {

// Reads sections ahead until the text ends; sections the packing never asks for are dropped with
// the queue.
void BlockTextReader::readSections(const std::stop_token& stop) {
    Batch batch;
    for (bool ended = false; !ended && !stop.stop_requested();) {
        batch.push_back(parser_.next());
        ended = batch.back().end == SectionEnd::textEnded;
        if (ended || batch.size() == batchSize)
            batches_.push(std::exchange(batch, {}));
    }
    batches_.close();
}

const BlockSection* BlockTextReader::nextSection() {
    if (taken_ == batch_.size()) {
        std::optional<Batch> next = batches_.pop();
        if (!next)
            return nullptr;
        coded_.push_back(std::exchange(batch_, std::move(*next)));
        taken_ = 0;
    }
    return &batch_[taken_++];
}

ParsedBlock BlockTextReader::parseBlockText() {
    if (!reading_.joinable())
        reading_ = std::jthread([this](const std::stop_token& stop) { readSections(stop); });
    const BlockSection* section = nextSection();
    if (!section)
        return {BlockStatus::textEnded, {}};
    currentId_ = section->id;

    std::vector<std::size_t> offsets; // grows up to the count as strings arrive
    std::vector<std::uint8_t> data;
    for (const SectionStep& step : section->steps) {
        if (const auto* message = std::get_if<ConsoleMessage>(&step)) {
            if (message->error)
                console_.error(message->text);
            else
                console_.line(message->text);
            continue;
        }
        const auto& string = std::get<StringLine>(step);
        if (offsets.size() <= string.index)
            offsets.resize(string.index + 1);
        offsets[string.index] = data.size();
        appendEncoded(data, string.text);
    }
    if (section->end == SectionEnd::textEnded)
        return {BlockStatus::textEnded, {}};
    if (section->end == SectionEnd::countTooLarge)
        return {BlockStatus::tooLarge, {}};

    offsets.resize(static_cast<std::size_t>(section->count));
    if (std::ranges::any_of(offsets, [](std::size_t o) { return o > maxBlockField; }))
        return {BlockStatus::tooLarge, {}};
    return {BlockStatus::complete, assembleBlock(offsets.size(), offsets, data)};
}

// A string cut at a character without a code still gets its end marker, so that the strings
// after it in the block keep their own boundaries.
void BlockTextReader::appendEncoded(std::vector<std::uint8_t>& data, std::string_view text) {
    const std::size_t start = data.size();
    const EncodedLength encoded = encoder_.append(text, data);
    if (encoded.charMissing) {
        console_.error(" Error: Char not Found in Tree!");
        data.resize(start);
        std::string cut(text.substr(0, encoded.characters));
        cut += endMarker;
        encoder_.append(cut, data);
    }
}

} // namespace lexipak
