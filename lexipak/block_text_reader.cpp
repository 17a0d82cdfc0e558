#include "lexipak/block_text_reader.h"

#include "lexipak/huffman.h"

#include <algorithm>

namespace lexipak {

// A string cut at a character without a code still gets its end marker, so that the strings after
// it in the block keep their own boundaries.
void BlockTextReader::code(const BlockSection& section, StringEncoder& encoder,
                           CodedSection& coded) {
    coded.messages.clear();
    coded.offsets.clear();
    coded.data.clear();
    // A character takes less than a byte in all but the deepest trees.
    std::size_t characters = 0;
    for (const SectionStep& step : section.steps)
        if (const auto* string = std::get_if<StringLine>(&step))
            characters += string->text.size();
    coded.data.reserve(characters);
    // A count beyond a block's field ends the section at its line, before any string.
    coded.offsets.reserve(static_cast<std::size_t>(
        std::clamp<std::int64_t>(section.count, 0, static_cast<std::int64_t>(maxBlockField))));
    for (const SectionStep& step : section.steps) {
        if (const auto* message = std::get_if<ConsoleMessage>(&step)) {
            coded.messages.push_back(*message);
            continue;
        }
        const auto& string = std::get<StringLine>(step);
        if (coded.offsets.size() <= string.index)
            coded.offsets.resize(string.index + 1);
        coded.offsets[string.index] = coded.data.size();
        const EncodedLength encoded = encoder.append(string.text, coded.data);
        if (encoded.charMissing) {
            coded.messages.push_back({" Error: Char not Found in Tree!", true});
            coded.data.resize(coded.offsets[string.index]);
            std::string cut(string.text.substr(0, encoded.characters));
            cut += endMarker;
            encoder.append(cut, coded.data);
        }
    }
}

double BlockTextReader::readBlockCount() {
    const double count = parser_.readBlockCount();
    startReading();
    return count;
}

void BlockTextReader::startReading() {
    if (!reading_.joinable())
        reading_ = std::jthread([this](const std::stop_token& stop) { readSections(stop); });
}

// Reads sections ahead until the text ends, freeing the batches the coding thread is done with as
// it goes, and after the end until the reader goes. Sections the packing never asks for are
// dropped with the queue.
void BlockTextReader::readSections(const std::stop_token& stop) {
    Batch batch;
    for (bool ended = false; !ended && !stop.stop_requested();) {
        ReadSection& read = batch.emplace_back(ReadSection{parser_.next(), std::nullopt});
        if (batches_.waiting() >= backlog_)
            code(read.section, readingEncoder_, read.coded.emplace());
        ended = read.section.end == SectionEnd::textEnded;
        if (ended || batch.size() == batchSize) {
            batches_.push(std::exchange(batch, {}));
            while (spent_.tryPop()) {
            }
        }
    }
    batches_.close();
    while (spent_.pop()) {
    }
}

BlockTextReader::ReadSection* BlockTextReader::nextSection() {
    if (taken_ == batch_.size()) {
        std::optional<Batch> next = batches_.pop();
        if (!next)
            return nullptr;
        spent_.push(std::exchange(batch_, std::move(*next)));
        taken_ = 0;
    }
    return &batch_[taken_++];
}

ParsedBlock BlockTextReader::parseBlockText() {
    startReading();
    ReadSection* read = nextSection();
    if (!read)
        return {BlockStatus::textEnded, {}};
    const BlockSection& section = read->section;
    currentId_ = section.id;
    if (!read->coded)
        code(section, encoder_, coded_);
    CodedSection& coded = read->coded ? *read->coded : coded_;
    for (const ConsoleMessage& message : coded.messages) {
        if (message.error)
            console_.error(message.text);
        else
            console_.line(message.text);
    }
    if (section.end == SectionEnd::textEnded)
        return {BlockStatus::textEnded, {}};
    if (section.end == SectionEnd::countTooLarge)
        return {BlockStatus::tooLarge, {}};

    coded.offsets.resize(static_cast<std::size_t>(section.count));
    if (std::ranges::any_of(coded.offsets, [](std::size_t o) { return o > maxBlockField; }))
        return {BlockStatus::tooLarge, {}};
    return {BlockStatus::complete, assembleBlock(coded.offsets.size(), coded.offsets, coded.data)};
}

} // namespace lexipak
