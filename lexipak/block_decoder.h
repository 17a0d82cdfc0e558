#pragma once
// Table-driven decoding of a pack's blocks. Every code starts at the root, so one table, indexed
// by the next 12 bits, tells which characters those bits yield from the root (up to 4, ending at
// an end marker) and how many bits they take: one lookup for several characters instead of one
// tree step per bit. Codes longer than the table's reach are walked bit by bit. The bits come
// through a 64-bit window filled up before every four lookups, without a test of how full it is. A
// lookup that yields characters only is all the work for them; the end of a string, damage and the
// end of the data are looked at only where a lookup ends a string or the window is filled.

#include "lexipak/huffman.h"
#include "lexipak/string_pack.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace lexipak {

// A decoded block whose strings are views into the decoder; they last until its next decode.
struct DecodedText {
    std::uint16_t stringCount = 0; // as the block says; the strings may be fewer
    std::vector<std::string_view> strings;
};

class BlockDecoder {
  public:
    explicit BlockDecoder(const StringPack& pack);

    // As decodeBlock (huffman.h) describes it.
    DecodedBlock decode(std::span<const std::uint8_t> block);
    const DecodedText& decodeText(std::span<const std::uint8_t> block);

    // Two blocks at once: their walks do not wait for each other, so the processor can run both.
    std::array<const DecodedText*, 2> decodeTwo(std::span<const std::uint8_t> first,
                                                std::span<const std::uint8_t> second);

  private:
    static constexpr int lookupBits = 12;

    enum class Outcome : std::uint8_t { characters, ended, damaged, beyondReach };
    // The bits come first: the shift of the window is then the lowest byte of the entry.
    struct alignas(8) Lookup {
        std::uint8_t bits = 0; // the bits the characters take (up to the damaged link, if damaged)
        std::uint8_t count = 0;
        Outcome outcome = Outcome::characters;
        std::array<char, 4> characters{};
    };

    Lookup walkFromRoot(std::uint32_t bits) const;
    std::size_t childOf(std::size_t node, bool bit) const {
        return bit ? pack_.nodes[node].right : pack_.nodes[node].left;
    }
    struct LongCode {
        bool found = false;
        char character = 0;
        std::size_t end = 0; // the bit after the code
    };
    LongCode walkLongCode(const std::uint8_t* bytes, std::size_t position,
                          std::size_t endBit) const;

    // The buffers of one block under way.
    struct Slot {
        std::vector<std::uint8_t> bits; // the string bytes with zero bytes behind them, if copied
        std::vector<char> characters;   // the characters, back to back
        DecodedText decoded;
    };
    struct Cursor;
    Cursor begin(std::span<const std::uint8_t> block, Slot& slot) const;
    const std::uint8_t* readableWithPadding(std::span<const std::uint8_t> data, Slot& slot) const;
    void step(const Lookup* table, Cursor& cursor) const;
    Cursor finishLookup(Cursor cursor, const Lookup& lookup) const;

    const StringPack& pack_;
    std::vector<Lookup> table_; // 2^lookupBits entries
    std::array<Slot, 2> slots_;
};

} // namespace lexipak
