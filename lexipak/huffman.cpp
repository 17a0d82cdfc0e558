#include "lexipak/huffman.h"

#include <utility>

namespace lexipak {
namespace {

void appendU16(std::vector<std::uint8_t>& out, std::size_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Walks the tree bit by bit; the walk carries on across byte boundaries and restarts at leaves.
class TreeWalker {
  public:
    explicit TreeWalker(const StringPack& pack) : pack_(pack), current_(pack.root()) {}

    enum class Step { inner, leaf, damaged };

    Step take(bool bit) {
        const std::size_t next = childOf(current_, bit);
        if (next == noChild || next >= pack_.nodes.size())
            return Step::damaged;
        if (childOf(next, bit) != noChild) {
            current_ = next;
            return Step::inner;
        }
        character_ = static_cast<char>(pack_.nodes[next].character);
        current_ = pack_.root();
        return Step::leaf;
    }
    char character() const { return character_; }

  private:
    std::size_t childOf(std::size_t node, bool bit) const {
        return bit ? pack_.nodes[node].right : pack_.nodes[node].left;
    }

    const StringPack& pack_;
    std::size_t current_;
    char character_ = 0;
};

} // namespace

DecodedBlock decodeBlock(const StringPack& pack, std::span<const std::uint8_t> block) {
    DecodedBlock decoded;
    if (block.size() < 2)
        return decoded;
    decoded.stringCount = static_cast<std::uint16_t>(block[0] | (block[1] << 8));
    TreeWalker walker(pack);
    std::string current;
    for (std::size_t at = 2 + 2 * std::size_t{decoded.stringCount};
         at < block.size() && decoded.strings.size() < decoded.stringCount; ++at) {
        bool ended = false;
        for (int mask = 128; mask > 0 && !ended; mask >>= 1) {
            const TreeWalker::Step step = walker.take((block[at] & mask) != 0);
            if (step == TreeWalker::Step::damaged)
                return decoded;
            if (step == TreeWalker::Step::leaf) {
                current += walker.character();
                ended = walker.character() == endMarker;
            }
        }
        if (ended)
            decoded.strings.push_back(std::exchange(current, {}));
    }
    return decoded;
}

EncodedString encodeString(const StringPack& pack, std::string_view text) {
    const std::size_t marker = text.find(endMarker);
    if (marker != std::string_view::npos)
        text = text.substr(0, marker + 1);

    EncodedString encoded;
    std::uint8_t accumulator = 0;
    int bitPosition = 7;
    for (const char c : text) {
        const auto node = pack.characterNodes[static_cast<std::uint8_t>(c)];
        if (!node || pack.codes[*node].empty()) {
            encoded.charMissing = true;
            break;
        }
        for (const std::uint8_t bit : pack.codes[*node]) {
            accumulator |= static_cast<std::uint8_t>(bit << bitPosition);
            if (--bitPosition < 0) {
                encoded.bytes.push_back(std::exchange(accumulator, 0));
                bitPosition = 7;
            }
        }
        ++encoded.encodedLength;
    }
    if (bitPosition < 7)
        encoded.bytes.push_back(accumulator);
    return encoded;
}

std::vector<std::uint8_t> assembleBlock(std::size_t count, std::span<const std::size_t> offsets,
                                        std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> block;
    block.reserve(2 + 2 * offsets.size() + data.size());
    appendU16(block, count);
    for (const std::size_t offset : offsets)
        appendU16(block, offset);
    block.insert(block.end(), data.begin(), data.end());
    return block;
}

} // namespace lexipak
