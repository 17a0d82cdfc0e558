#pragma once
// One fuzz input cut into several files: the parts are separated by kPartSeparator (the dictionary
// of the target offers it), so the fuzzer can grow, shrink and drop each file on its own.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace dm::fuzz {

inline constexpr std::string_view kPartSeparator = "\n#### next file ####\n";

// At most `maxParts` parts; the last one keeps any further separators.
std::vector<std::span<const std::uint8_t>> splitInput(std::span<const std::uint8_t> input,
                                                      std::size_t maxParts);

} // namespace dm::fuzz
