#include "lexipak/block_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace lexipak {
namespace {

constexpr std::size_t padding = 8; // zero bytes behind the data, so a 64-bit read never runs off

// The 64 bits from bit `position` on, the first one highest.
std::uint64_t bitsAt(const std::uint8_t* bytes, std::size_t position) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + position / 8, sizeof word);
    if constexpr (std::endian::native == std::endian::little)
        word = __builtin_bswap64(word);
    return word << (position % 8);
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
                lookup = {{}, 0, static_cast<std::uint8_t>(taken), Outcome::damaged};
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

// Where the decoding of one block stands. `window` holds at least 57 bits from bit `start` on;
// `used` of them are decoded.
struct BlockDecoder::Cursor {
    const std::uint8_t* bytes = nullptr;
    std::size_t endBit = 0;
    std::size_t start = 0;
    std::uint64_t window = 0;
    std::size_t used = 0;
    char* out = nullptr;
    const char* stringStart = nullptr;
    DecodedText* decoded = nullptr;
    bool running = false;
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
    if (first >= block.size())
        return cursor;
    const std::span<const std::uint8_t> data = block.subspan(first);
    slot.bits.assign(data.begin(), data.end());
    slot.bits.resize(data.size() + padding);
    // Every character takes at least one bit, a lookup writes four slots.
    slot.characters.resize(8 * data.size() + 4);
    cursor.bytes = slot.bits.data();
    cursor.endBit = 8 * data.size();
    cursor.window = bitsAt(cursor.bytes, 0);
    cursor.out = slot.characters.data();
    cursor.stringStart = cursor.out;
    cursor.running = true;
    return cursor;
}

// One lookup. Decoding ends at damage or where a code would run past the data; the string under
// way is then dropped. After an end marker the rest of its byte is skipped.
void BlockDecoder::step(Cursor& c) const {
    if (c.start + c.used >= c.endBit || c.decoded->strings.size() >= c.decoded->stringCount) {
        c.running = false;
        return;
    }
    if (c.used > 57 - lookupBits) {
        c.start += c.used;
        c.used = 0;
        c.window = bitsAt(c.bytes, c.start);
    }
    const Lookup lookup = table_[(c.window << c.used) >> (64 - lookupBits)];
    if (lookup.outcome == Outcome::characters || lookup.outcome == Outcome::ended) {
        if (c.start + c.used + lookup.bits > c.endBit) {
            c.running = false;
            return;
        }
        std::memcpy(c.out, lookup.characters.data(), lookup.characters.size());
        c.out += lookup.count;
        c.used += lookup.bits;
    } else if (lookup.outcome == Outcome::beyondReach) {
        const LongCode code = walkLongCode(c.bytes, c.start + c.used, c.endBit);
        if (!code.found) {
            c.running = false;
            return;
        }
        *c.out++ = code.character;
        c.used = code.end - c.start;
    } else {
        c.running = false;
        return;
    }
    if (lookup.outcome != Outcome::characters && c.out[-1] == endMarker) {
        c.decoded->strings.emplace_back(c.stringStart, c.out);
        c.stringStart = c.out;
        c.start = (c.start + c.used + 7) / 8 * 8;
        c.used = 0;
        c.window = bitsAt(c.bytes, c.start);
    }
}

const DecodedText& BlockDecoder::decodeText(std::span<const std::uint8_t> block) {
    Cursor cursor = begin(block, slots_[0]);
    while (cursor.running)
        step(cursor);
    return slots_[0].decoded;
}

std::array<const DecodedText*, 2> BlockDecoder::decodeTwo(std::span<const std::uint8_t> first,
                                                          std::span<const std::uint8_t> second) {
    Cursor a = begin(first, slots_[0]);
    Cursor b = begin(second, slots_[1]);
    while (a.running && b.running) {
        step(a);
        step(b);
    }
    while (a.running)
        step(a);
    while (b.running)
        step(b);
    return {&slots_[0].decoded, &slots_[1].decoded};
}

} // namespace lexipak
