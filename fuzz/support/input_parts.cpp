/*
 * Cuts an input at each kPartSeparator, scanning from left to right and comparing each byte with
 * the separator's characters as unsigned values. Once maxParts − 1 parts are cut, the rest of the
 * input becomes the last part, separators included. With no separator, or a maxParts of 0 or 1,
 * the whole input is one part. A trailing separator yields an empty last part, so "a" followed by
 * the separator gives "a" and "".
 */
#include "support/input_parts.h"

#include <algorithm>

namespace dm::fuzz {

std::vector<std::span<const std::uint8_t>> splitInput(std::span<const std::uint8_t> input,
                                                      std::size_t maxParts) {
    std::vector<std::span<const std::uint8_t>> parts;
    while (parts.size() + 1 < maxParts) {
        const auto found = std::search(
            input.begin(), input.end(), kPartSeparator.begin(), kPartSeparator.end(),
            [](std::uint8_t byte, char c) { return byte == static_cast<std::uint8_t>(c); });
        if (found == input.end())
            break;
        const auto length = static_cast<std::size_t>(found - input.begin());
        parts.push_back(input.first(length));
        input = input.subspan(length + kPartSeparator.size());
    }
    parts.push_back(input);
    return parts;
}

} // namespace dm::fuzz
