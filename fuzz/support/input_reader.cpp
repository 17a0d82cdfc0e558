/*
 * Every read goes through bytes(), which takes from the front of the remaining span and shrinks
 * it, so values arrive in call order. Example: below(300) reads a word, so 0x90 then 0x01 give
 * 400, which becomes 100; between(2) calls below(5), so byte 7 gives 2 − 2 = 0.
 */
#include "support/input_reader.h"

#include <algorithm>

namespace dm::fuzz {

std::uint8_t InputReader::byte() {
    const std::span<const std::uint8_t> taken = bytes(1);
    return taken.empty() ? 0 : taken[0];
}

std::uint16_t InputReader::word() {
    // The low byte is read in its own statement because the order of two byte() calls within one
    // expression is unspecified.
    const std::uint8_t low = byte();
    return static_cast<std::uint16_t>(low | byte() << 8);
}

int InputReader::below(int count) {
    if (count <= 0)
        return 0;
    const int value = count > 256 ? word() : byte();
    return value % count;
}

int InputReader::between(int limit) {
    return below(2 * limit + 1) - limit;
}

std::span<const std::uint8_t> InputReader::bytes(std::size_t count) {
    const std::span<const std::uint8_t> taken = input_.first(std::min(count, input_.size()));
    input_ = input_.subspan(taken.size());
    return taken;
}

} // namespace dm::fuzz
