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

// Walks one code longer than the table reaches, bit by bit. False at damage or the data's end.
bool BlockDecoder::walkOneCode(std::size_t& position, std::size_t endBit, char*& out,
                               bool& ended) const {
    std::size_t node = pack_.root();
    for (; position < endBit; ++position) {
        const bool bit = ((bits_[position / 8] >> (7 - position % 8)) & 1) != 0;
        const std::size_t next = childOf(node, bit);
        if (next == noChild || next >= pack_.nodes.size())
            return false;
        if (childOf(next, bit) != noChild) {
            node = next;
            continue;
        }
        *out++ = static_cast<char>(pack_.nodes[next].character);
        ended = out[-1] == endMarker;
        ++position;
        return true;
    }
    return false;
}

// Decoding ends at damage or where a code would run past the data; the string under way is then
// dropped. After an end marker the rest of its byte is skipped.
DecodedBlock BlockDecoder::decode(std::span<const std::uint8_t> block) {
    DecodedBlock decoded;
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
    decoded.strings.reserve(std::min(std::size_t{decoded.stringCount}, data.size()));

    char* stringStart = characters_.data();
    char* out = stringStart;
    std::size_t position = 0;
    while (position < endBit && decoded.strings.size() < decoded.stringCount) {
        const Lookup& lookup = table_[bitsAt(bits_.data(), position) >> (64 - lookupBits)];
        bool ended = lookup.outcome == Outcome::ended;
        if (lookup.outcome == Outcome::beyondReach) {
            if (!walkOneCode(position, endBit, out, ended))
                return decoded;
        } else {
            if (lookup.outcome == Outcome::damaged || position + lookup.bits > endBit)
                return decoded;
            std::memcpy(out, lookup.characters.data(), lookup.characters.size());
            out += lookup.count;
            position += lookup.bits;
        }
        if (ended) {
            decoded.strings.emplace_back(stringStart, out);
            stringStart = out;
            position = (position + 7) / 8 * 8;
        }
    }
    return decoded;
}

} // namespace lexipak
