#pragma once
// The options the window toolkit takes from the command line for itself (-platform offscreen,
// -style fusion, ...), so the editor can check its own arguments before the toolkit starts.

#include <cstddef>
#include <span>
#include <string>

namespace dm {

// How many words the toolkit option at the front of `words` takes: the option and its value, if
// it has one; 0 when the first word is no toolkit option. Like the toolkit, it accepts one or two
// leading dashes, and the value after "=" for the options that allow it.
std::size_t toolkitOptionWords(std::span<const std::string> words);

} // namespace dm
