#pragma once
// Block sections of the text file, read and coded with the pack's tree. The text is read on a
// thread of its own (block_text_parser.h) while the sections read so far are coded; whenever the
// coding falls behind, the reading thread codes sections too. The console shows what reading and
// coding say in the order of the text's lines.

#include "lexipak/block_text_parser.h"
#include "lexipak/console.h"
#include "lexipak/handover_queue.h"
#include "lexipak/string_encoder.h"
#include "lexipak/string_pack.h"

#include <cstdint>
#include <optional>
#include <thread>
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
    // The reading thread codes sections too while `backlog` batches of them wait to be coded (with
    // 0, it codes every section).
    static constexpr std::size_t defaultBacklog = 2;
    BlockTextReader(FileText text, const StringPack& pack, Console& console,
                    std::size_t backlog = defaultBacklog)
        : parser_(std::move(text)), readingEncoder_(pack), encoder_(pack), console_(console),
          backlog_(backlog) {}
    BlockTextReader(const BlockTextReader&) = delete;
    BlockTextReader& operator=(const BlockTextReader&) = delete;
    ~BlockTextReader() { spent_.close(); }

    // As BlockTextParser::readBlockCount; only before the first block is read. The reading of the
    // blocks starts right after it, while the caller prepares for them.
    double readBlockCount();

    // Reads the next block section from where the previous read stopped and returns the block's
    // bytes. currentId() is then the block's id.
    ParsedBlock parseBlockText();

    // The id from the latest id line; it carries over to blocks without one.
    std::uint16_t currentId() const { return currentId_; }

  private:
    // A section's strings coded, and what the console is to say, in the order of its lines.
    struct CodedSection {
        std::vector<ConsoleMessage> messages;
        std::vector<std::size_t> offsets; // of the strings read, by number
        std::vector<std::uint8_t> data;
    };
    struct ReadSection {
        BlockSection section;
        std::optional<CodedSection> coded; // when the reading thread coded it
    };
    // Sections go over in batches, so that the threads seldom wait for each other.
    using Batch = std::vector<ReadSection>;
    static constexpr std::size_t batchSize = 32;

    // Codes the section into `coded`, whose memory is reused.
    static void code(const BlockSection& section, StringEncoder& encoder, CodedSection& coded);
    void startReading();
    void readSections(const std::stop_token& stop);
    ReadSection* nextSection(); // valid up to the next call

    BlockTextParser parser_;       // the reading thread's alone once it runs
    StringEncoder readingEncoder_; // the reading thread's
    StringEncoder encoder_;
    Console& console_;
    const std::size_t backlog_;
    std::uint16_t currentId_ = 0;
    HandoverQueue<Batch> batches_;
    // Coded batches go back to the reading thread to be freed: memory goes back to the thread that
    // took it, where freeing it does not contend with that thread's taking more.
    HandoverQueue<Batch> spent_;
    Batch batch_;           // the batch being coded
    std::size_t taken_ = 0; // sections of batch_ taken so far
    CodedSection coded_;    // the section this thread codes
    std::jthread reading_;  // last: stopped and joined before the members it uses go
};

} // namespace lexipak
