#include "lexipak/string_encoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace lexipak {
namespace {

// Collects bits, first one highest, in a 64-bit buffer whose first bit is its highest. Every put
// stores the buffer's eight bytes and moves on by the whole bytes it holds, so fewer than 8 bits
// wait afterwards and a put of up to 56 bits always fits. The output needs 8 bytes to spare.
class BitWriter {
  public:
    explicit BitWriter(std::uint8_t* out) : out_(out) {}

    void put(std::uint64_t bits, std::size_t length) {
        buffer_ |= bits << (64 - waiting_ - length);
        waiting_ += length;
        std::uint64_t bytes = buffer_;
        if constexpr (std::endian::native == std::endian::little)
            bytes = __builtin_bswap64(bytes);
        std::memcpy(out_, &bytes, sizeof bytes);
        const std::size_t whole = waiting_ / 8;
        out_ += whole;
        buffer_ <<= 8 * whole;
        waiting_ %= 8;
    }

    // Moves on to a new output area; returns the end of the whole bytes written to the old one.
    // The waiting bits stay in the buffer.
    std::uint8_t* restartAt(std::uint8_t* out) { return std::exchange(out_, out); }

    // The waiting bits, the last byte filled up with zero bits; returns the end of the output.
    std::uint8_t* finish() {
        if (waiting_ > 0)
            *out_++ = static_cast<std::uint8_t>(buffer_ >> 56);
        return out_;
    }

  private:
    std::uint8_t* out_;
    std::uint64_t buffer_ = 0;
    std::size_t waiting_ = 0;
};

} // namespace

StringEncoder::StringEncoder(const StringPack& pack) : pack_(pack) {
    for (std::size_t c = 0; c < 256; ++c) {
        const auto node = pack.characterNodes[c];
        if (!node)
            continue;
        const BitCode& bits = pack.codes[*node];
        codes_[c].length = static_cast<std::uint16_t>(bits.size());
        longestCode_ = std::max(longestCode_, bits.size());
        if (bits.size() <= maxWordCode)
            for (const std::uint8_t bit : bits)
                codes_[c].bits = (codes_[c].bits << 1) | bit;
    }
    // The end marker pairs with nothing, so the pair loops stop in front of it and it is always
    // coded on its own, where the string ends.
    std::vector<std::uint8_t> coded;
    for (std::size_t c = 0; c < 256; ++c)
        if (codes_[c].length > 0 && c != static_cast<std::uint8_t>(endMarker))
            coded.push_back(static_cast<std::uint8_t>(c));
    const std::size_t rowLength = coded.size() + 1;
    ranks_.fill(static_cast<std::uint16_t>(coded.size()));
    for (std::size_t rank = 0; rank < coded.size(); ++rank)
        ranks_[coded[rank]] = static_cast<std::uint16_t>(rank);
    for (std::size_t c = 0; c < 256; ++c)
        rowStarts_[c] = static_cast<std::uint32_t>(ranks_[c] * rowLength);
    pairs_.resize(rowLength * rowLength);
    for (const std::uint8_t first : coded)
        for (const std::uint8_t second : coded) {
            const Code& a = codes_[first];
            const Code& b = codes_[second];
            if (a.length + b.length <= 32)
                pairs_[rowStarts_[first] + ranks_[second]] = {
                    static_cast<std::uint32_t>((a.bits << b.length) | b.bits),
                    static_cast<std::uint32_t>(a.length + b.length)};
        }
}

EncodedLength StringEncoder::append(std::string_view text, std::vector<std::uint8_t>& out) {
    // A piece of the text at a time, so the scratch area stays small however long the codes are.
    constexpr std::size_t piece = 4096;
    scratch_.resize((longestCode_ * (piece + 2) + 7) / 8 + 8);
    EncodedLength encoded;
    BitWriter writer(scratch_.data());
    // Held here, where the bytes written cannot change them.
    const PairCode* pairs = pairs_.data();
    const std::uint16_t* ranks = ranks_.data();
    const std::uint32_t* rowStarts = rowStarts_.data();
    const auto byteAt = [text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const auto pairAt = [&](std::size_t i) {
        return pairs[rowStarts[byteAt(i)] + ranks[byteAt(i + 1)]];
    };
    const std::size_t pairsEnd = text.empty() ? 0 : text.size() - 1; // pairs start before this
    std::size_t at = 0;
    bool ended = false;
    while (at < text.size() && !ended) {
        // Pairs of characters with a code of their own, the common case: four pairs in one put
        // while their codes fit it, else one.
        const std::size_t stop = std::min(at + piece, pairsEnd);
        while (at < stop) {
            if (at + 6 < stop) {
                const PairCode a = pairAt(at);
                const PairCode b = pairAt(at + 2);
                const PairCode c = pairAt(at + 4);
                const PairCode d = pairAt(at + 6);
                const std::uint32_t length = a.length + b.length + c.length + d.length;
                if (length <= maxWordCode) {
                    const std::uint64_t ab = (std::uint64_t{a.bits} << b.length) | b.bits;
                    const std::uint64_t cd = (std::uint64_t{c.bits} << d.length) | d.bits;
                    writer.put((ab << (c.length + d.length)) | cd, length);
                    at += 8;
                    continue;
                }
            }
            const PairCode pair = pairAt(at);
            if (pair.length == noPair)
                break;
            writer.put(pair.bits, pair.length);
            at += 2;
        }
        // A character on its own: the first of a pair without a code (the end marker among them),
        // or the last one.
        if (at < stop || at == pairsEnd) {
            ended = byteAt(at) == static_cast<std::uint8_t>(endMarker);
            const Code code = codes_[byteAt(at)];
            if (code.length == 0) {
                encoded.charMissing = true;
                break;
            }
            if (code.length <= maxWordCode)
                writer.put(code.bits, code.length);
            else
                for (const std::uint8_t bit : pack_.codes[*pack_.characterNodes[byteAt(at)]])
                    writer.put(bit, 1);
            ++at;
        }
        out.insert(out.end(), scratch_.data(), writer.restartAt(scratch_.data()));
    }
    encoded.characters = at;
    std::uint8_t* end = writer.finish();
    out.insert(out.end(), scratch_.data(), end);
    return encoded;
}

} // namespace lexipak
