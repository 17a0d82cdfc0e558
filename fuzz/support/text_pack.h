#pragma once
// The small, valid string pack that the packing commands run against: three blocks whose tree
// codes letters, digits, blanks, line feeds and common punctuation, so that most fuzzed texts
// encode far and some characters (such as '~' or bytes above 127) have no code.

#include <cstdint>
#include <vector>

namespace dm::fuzz {

std::vector<std::uint8_t> textPackBytes();

} // namespace dm::fuzz
