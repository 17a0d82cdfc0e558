#pragma once
// Coding strings with the pack's tree through tables made once: each byte value's code as one word
// of bits, and each pair of byte values' two codes together, so two characters take one shift
// instead of one step per bit.

#include "lexipak/string_pack.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lexipak {

struct EncodedLength {
    std::size_t characters = 0; // characters coded, up to and including the first end marker
    bool charMissing = false;   // coding stopped at a character without a code
};

class StringEncoder {
  public:
    explicit StringEncoder(const StringPack& pack);

    // Appends the code of `text` up to and including its first end marker (no marker is added),
    // stopping before the first character that has no code. The last byte is filled with zero
    // bits.
    EncodedLength append(std::string_view text, std::vector<std::uint8_t>& out);

  private:
    // Codes up to this length are shifted in whole; longer ones (only in deep, lopsided trees)
    // bit by bit from the pack's code.
    static constexpr std::size_t maxWordCode = 56;

    struct Code {
        std::uint64_t bits = 0;   // the code, its last bit lowest; for short codes only
        std::uint16_t length = 0; // 0: no code
    };

    // A pair without a code of its own has a length longer than any put: a test of the summed
    // lengths of several pairs also finds it.
    static constexpr std::uint32_t noPair = 128;
    struct PairCode {
        std::uint32_t bits = 0;
        std::uint32_t length = noPair;
    };

    const StringPack& pack_;
    std::array<Code, 256> codes_{};
    // Each byte value's column in pairs_: the coded ones in order, and those without a code and
    // the end marker all in the last column, whose pairs have no code; and where its row starts
    // (its column times the row length). A pack codes far fewer than 256 characters, so the table
    // stays small.
    std::array<std::uint16_t, 256> ranks_{};
    std::array<std::uint32_t, 256> rowStarts_{};
    std::vector<PairCode> pairs_; // by the first byte's row start + the second byte's column
    std::size_t longestCode_ = 0;
    std::vector<std::uint8_t> scratch_; // one string's bytes, reused
};

} // namespace lexipak
