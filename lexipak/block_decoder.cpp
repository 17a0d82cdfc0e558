#include "lexipak/block_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace lexipak {
namespace {

// Zero bytes behind the data: the window is last filled while the present bit is within the data,
// from up to 7 bytes behind it, so the 64-bit read ends up to 15 bytes behind the data.
constexpr std::size_t padding = 16;

// The 64 bits from byte `at` on, the first one highest.
std::uint64_t bigEndianAt(const std::uint8_t* bytes, std::size_t at) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + at, sizeof word);
    if constexpr (std::endian::native == std::endian::little)
        word = __builtin_bswap64(word);
    return word;
}

} // namespace

BlockDecoder::BlockDecoder(const StringPack& pack) : pack_(pack), table_(1u << lookupBits) {
    for (std::uint32_t bits = 0; bits < table_.size(); ++bits)
        table_[bits] = walkFromRoot(bits);
}

// One tree step per bit, most significant first. A node counts as a leaf when it has no child on
// the side of the bit that led to it; a leaf yields its character and the walk restarts at the
// root. A link that names no node is damage.
BlockDecoder::Lookup BlockDecoder::walkFromRoot(std::uint32_t bits) const {
    Lookup lookup;
    std::size_t node = pack_.root();
    for (int taken = 1; taken <= lookupBits; ++taken) {
        const bool bit = ((bits >> (lookupBits - taken)) & 1) != 0;
        const std::size_t next = childOf(node, bit);
        if (next == noChild || next >= pack_.nodes.size()) {
            // Characters before the damage are looked up again from where they end.
            if (lookup.count == 0)
                lookup = {static_cast<std::uint8_t>(taken), 0, Outcome::damaged, {}};
            return lookup;
        }
        if (childOf(next, bit) != noChild) {
            node = next;
            continue;
        }
        const char character = static_cast<char>(pack_.nodes[next].character);
        lookup.characters[lookup.count++] = character;
        lookup.bits = static_cast<std::uint8_t>(taken);
        node = pack_.root();
        if (character == endMarker) {
            lookup.outcome = Outcome::ended;
            return lookup;
        }
        if (lookup.count == lookup.characters.size())
            return lookup;
    }
    if (lookup.count == 0)
        lookup.outcome = Outcome::beyondReach;
    return lookup;
}

// Walks one code longer than the table reaches, bit by bit; nothing found at damage or at the
// data's end.
BlockDecoder::LongCode BlockDecoder::walkLongCode(const std::uint8_t* bytes, std::size_t position,
                                                  std::size_t endBit) const {
    std::size_t node = pack_.root();
    for (; position < endBit; ++position) {
        const bool bit = ((bytes[position / 8] >> (7 - position % 8)) & 1) != 0;
        const std::size_t next = childOf(node, bit);
        if (next == noChild || next >= pack_.nodes.size())
            return {};
        if (childOf(next, bit) == noChild)
            return {true, static_cast<char>(pack_.nodes[next].character), position + 1};
        node = next;
    }
    return {};
}

DecodedBlock BlockDecoder::decode(std::span<const std::uint8_t> block) {
    const DecodedText& text = decodeText(block);
    DecodedBlock decoded{text.stringCount, {}};
    decoded.strings.assign(text.strings.begin(), text.strings.end());
    return decoded;
}

// Where the decoding of one block stands. The highest `valid` bits of `window` are the data's (or
// the zero bytes behind it) from the present bit on, and they reach up to byte `next`: the window
// is filled up by whole bytes, so the present bit is 8 * next - valid.
struct BlockDecoder::Cursor {
    std::uint64_t window = 0;
    std::size_t valid = 0;
    std::size_t next = 0;
    char* out = nullptr;
    const std::uint8_t* bytes = nullptr;
    std::size_t endBit = 0;
    const char* stringStart = nullptr;
    DecodedText* decoded = nullptr;
    bool running = false;
    std::size_t position() const { return 8 * next - valid; }
};

BlockDecoder::Cursor BlockDecoder::begin(std::span<const std::uint8_t> block, Slot& slot) const {
    Cursor cursor;
    DecodedText& decoded = slot.decoded;
    cursor.decoded = &decoded;
    decoded.strings.clear();
    decoded.stringCount = 0;
    if (block.size() < 2)
        return cursor;
    decoded.stringCount = static_cast<std::uint16_t>(block[0] | (block[1] << 8));
    const std::size_t first = 2 + 2 * std::size_t{decoded.stringCount};
    if (first >= block.size() || decoded.stringCount == 0)
        return cursor;
    const std::span<const std::uint8_t> data = block.subspan(first);
    // Every character of the data takes at least one bit. Behind the data, lookups go on up to the
    // next filling of the window (at most four lookups of four characters), and a lookup writes
    // four slots. The buffer only grows: it is written before it is read.
    if (const std::size_t room = 8 * data.size() + 4 * 4 + 4; slot.characters.size() < room)
        slot.characters.resize(room);
    cursor.bytes = readableWithPadding(data, slot);
    cursor.endBit = 8 * data.size();
    cursor.out = slot.characters.data();
    cursor.stringStart = cursor.out;
    cursor.running = true;
    return cursor;
}

// The data where `padding` bytes behind it can be read too: in place when the pack goes on that
// far behind it, else a copy with zero bytes behind it. What the bytes behind the data hold
// changes nothing decoded: every string ending there is dropped, and a long code stops at the end.
const std::uint8_t* BlockDecoder::readableWithPadding(std::span<const std::uint8_t> data,
                                                      Slot& slot) const {
    const std::span<const std::uint8_t> file = pack_.file.view();
    const std::less<const std::uint8_t*> before;
    const std::uint8_t* fileEnd = file.data() + file.size();
    if (!before(data.data(), file.data()) && before(data.data(), fileEnd) &&
        static_cast<std::size_t>(fileEnd - data.data()) >= data.size() + padding)
        return data.data();
    slot.bits.assign(data.begin(), data.end());
    slot.bits.resize(data.size() + padding);
    return slot.bits.data();
}

// Fills the window up to at least 56 bits and makes up to four lookups of at most 12 bits each,
// stopping after one that is not characters alone. Reading eight bytes from `next` also brings
// bits already in the window, at their own places, so adding them changes nothing: the filling
// needs no test of how full the window is. Decoding ends at a filling once the data is used up,
// and the string under way is dropped. The table is passed in and the rarer work gets a copy of
// the cursor and gives one back, so both stay in registers.
inline void BlockDecoder::step(const Lookup* table, Cursor& c) const {
    if (c.position() >= c.endBit) {
        c.running = false;
        return;
    }
    c.window |= bigEndianAt(c.bytes, c.next) >> c.valid;
    c.next += (63 - c.valid) / 8;
    c.valid |= 56;
    static_assert(4 * lookupBits <= 56);
    for (int lookups = 0; lookups < 4; ++lookups) {
        const Lookup lookup = table[c.window >> (64 - lookupBits)];
        std::memcpy(c.out, lookup.characters.data(), lookup.characters.size());
        c.out += lookup.count;
        c.window <<= lookup.bits;
        c.valid -= lookup.bits;
        if (lookup.outcome != Outcome::characters) [[unlikely]] {
            c = finishLookup(c, lookup);
            return;
        }
    }
}

// A lookup that ended a string, met damage or needs a long code. A string is complete only when
// its end marker lies within the data; after it the rest of its byte is skipped. Decoding ends at
// damage, at a long code that runs past the data and after the block's last string.
BlockDecoder::Cursor BlockDecoder::finishLookup(Cursor c, const Lookup& lookup) const {
    if (lookup.outcome == Outcome::damaged) {
        c.running = false;
        return c;
    }
    if (lookup.outcome == Outcome::beyondReach) {
        const LongCode code = walkLongCode(c.bytes, c.position(), c.endBit);
        if (!code.found) {
            c.running = false;
            return c;
        }
        *c.out++ = code.character;
        c.window = bigEndianAt(c.bytes, code.end / 8) << (code.end % 8);
        c.next = code.end / 8 + 7;
        c.valid = 56 - code.end % 8;
        if (code.character != endMarker)
            return c;
    }
    if (c.position() > c.endBit) {
        c.running = false;
        return c;
    }
    c.decoded->strings.emplace_back(c.stringStart, c.out);
    c.stringStart = c.out;
    c.running = c.decoded->strings.size() < c.decoded->stringCount;
    c.window <<= c.valid % 8;
    c.valid -= c.valid % 8;
    return c;
}

const DecodedText& BlockDecoder::decodeText(std::span<const std::uint8_t> block) {
    const Lookup* table = table_.data();
    Cursor cursor = begin(block, slots_[0]);
    while (cursor.running)
        step(table, cursor);
    return slots_[0].decoded;
}

std::array<const DecodedText*, 2> BlockDecoder::decodeTwo(std::span<const std::uint8_t> first,
                                                          std::span<const std::uint8_t> second) {
    const Lookup* table = table_.data();
    Cursor a = begin(first, slots_[0]);
    Cursor b = begin(second, slots_[1]);
    while (a.running && b.running) {
        step(table, a);
        step(table, b);
    }
    while (a.running)
        step(table, a);
    while (b.running)
        step(table, b);
    return {&slots_[0].decoded, &slots_[1].decoded};
}

} // namespace lexipak
