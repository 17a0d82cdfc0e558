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
BlockDecoder::LongCode BlockDecoder::walkLongCode(std::size_t position, std::size_t endBit) const {
    std::size_t node = pack_.root();
    for (; position < endBit; ++position) {
        const bool bit = ((bits_[position / 8] >> (7 - position % 8)) & 1) != 0;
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

// Decoding ends at damage or where a code would run past the data; the string under way is then
// dropped. After an end marker the rest of its byte is skipped.
const DecodedText& BlockDecoder::decodeText(std::span<const std::uint8_t> block) {
    DecodedText& decoded = decoded_;
    decoded.strings.clear();
    decoded.stringCount = 0;
    if (block.size() < 2)
        return decoded;
    decoded.stringCount = static_cast<std::uint16_t>(block[0] | (block[1] << 8));
    const std::size_t first = 2 + 2 * std::size_t{decoded.stringCount};
    if (first >= block.size())
        return decoded;
    const std::span<const std::uint8_t> data = block.subspan(first);
    bits_.assign(data.begin(), data.end());
    bits_.resize(data.size() + padding);
    const std::size_t endBit = 8 * data.size();
    // Every character takes at least one bit, a lookup writes four slots.
    characters_.resize(endBit + 4);

    const Lookup* const table = table_.data();
    const std::uint8_t* const bytes = bits_.data();
    const std::size_t wanted = decoded.stringCount;
    const char* stringStart = characters_.data();
    char* out = characters_.data();
    // `window` holds at least 57 bits from bit `start` on; `used` of them are decoded.
    std::size_t start = 0;
    std::uint64_t window = bitsAt(bytes, start);
    std::size_t used = 0;
    while (start + used < endBit && decoded.strings.size() < wanted) {
        if (used > 57 - lookupBits) {
            start += used;
            used = 0;
            window = bitsAt(bytes, start);
        }
        const Lookup lookup = table[(window << used) >> (64 - lookupBits)];
        if (lookup.outcome == Outcome::characters || lookup.outcome == Outcome::ended) {
            if (start + used + lookup.bits > endBit)
                break;
            std::memcpy(out, lookup.characters.data(), lookup.characters.size());
            out += lookup.count;
            used += lookup.bits;
        } else if (lookup.outcome == Outcome::beyondReach) {
            const LongCode code = walkLongCode(start + used, endBit);
            if (!code.found)
                break;
            *out++ = code.character;
            used = code.end - start;
        } else {
            break;
        }
        if (lookup.outcome != Outcome::characters && out[-1] == endMarker) {
            decoded.strings.emplace_back(stringStart, out);
            stringStart = out;
            start = (start + used + 7) / 8 * 8;
            used = 0;
            window = bitsAt(bytes, start);
        }
    }
    return decoded;
}

} // namespace lexipak
