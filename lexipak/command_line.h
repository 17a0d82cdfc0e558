#pragma once
// The command line: words separated by blanks, and the five commands.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexipak {

inline constexpr std::size_t maxWords = 32;

// The arguments joined with blanks and split at runs of blanks, so a path holding a blank becomes
// two words. Words beyond maxWords are dropped.
std::vector<std::string> splitWords(std::span<const std::string> arguments);

enum class Command { extract, pack, replace, extractLast, add };

// The command named by the word, in any letter case (/E, /P, /R, /L, /A).
std::optional<Command> commandFromWord(std::string_view word);

// The usage text, one entry per console line.
std::span<const std::string_view> usageLines();

} // namespace lexipak
