#include "lexipak/string_encoder.h"

#include <algorithm>

namespace lexipak {
namespace {

// Collects bits, first one highest, and writes them out four bytes at a time. Fewer than 32 bits
// wait between puts, so a put of up to 32 bits always fits the 64-bit buffer.
class BitWriter {
  public:
    explicit BitWriter(std::uint8_t* out) : out_(out) {}

    void put(std::uint32_t bits, std::size_t length) {
        buffer_ = (buffer_ << length) | bits;
        waiting_ += length;
        if (waiting_ >= 32) {
            waiting_ -= 32;
            const auto word = static_cast<std::uint32_t>(buffer_ >> waiting_);
            for (int shift = 24; shift >= 0; shift -= 8)
                *out_++ = static_cast<std::uint8_t>(word >> shift);
        }
    }

    // Writes the waiting bits, the last byte filled up with zero bits; returns the end.
    std::uint8_t* finish() {
        for (; waiting_ >= 8; waiting_ -= 8)
            *out_++ = static_cast<std::uint8_t>(buffer_ >> (waiting_ - 8));
        if (waiting_ > 0)
            *out_++ = static_cast<std::uint8_t>(buffer_ << (8 - waiting_));
        waiting_ = 0;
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
}

EncodedLength StringEncoder::append(std::string_view text, std::vector<std::uint8_t>& out) {
    const std::size_t marker = text.find(endMarker);
    if (marker != std::string_view::npos)
        text = text.substr(0, marker + 1);

    scratch_.resize((longestCode_ * text.size() + 7) / 8);
    EncodedLength encoded;
    BitWriter writer(scratch_.data());
    for (const char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        const Code code = codes_[byte];
        if (code.length == 0) {
            encoded.charMissing = true;
            break;
        }
        if (code.length <= maxWordCode)
            writer.put(code.bits, code.length);
        else
            for (const std::uint8_t bit : pack_.codes[*pack_.characterNodes[byte]])
                writer.put(bit, 1);
        ++encoded.characters;
    }
    std::uint8_t* end = writer.finish();
    out.insert(out.end(), scratch_.data(), end);
    return encoded;
}

} // namespace lexipak
