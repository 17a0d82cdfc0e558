#pragma once
// The command line: the five commands and the usage text. Each argument is one word, as the shell
// or the calling program split them, so a path may hold blanks.

#include <optional>
#include <span>
#include <string_view>

namespace lexipak {

enum class Command { extract, pack, replace, extractLast, add };

// The command named by the word, in any letter case (/E, /P, /R, /L, /A).
std::optional<Command> commandFromWord(std::string_view word);

// The usage text, one entry per console line.
std::span<const std::string_view> usageLines();

} // namespace lexipak
