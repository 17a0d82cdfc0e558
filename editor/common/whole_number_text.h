#pragma once
// Reading a whole number typed by the user, without any toolkit: optional leading blanks, an
// optional sign, decimal digits, nothing after them, and a value that fits 32 bits.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace dm {

inline std::optional<std::int32_t> parseWholeNumber(const std::string& text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::nullopt;
    // from_chars takes a minus sign but no plus sign.
    if (text[start] == '+' && start + 1 < text.size() && text[start + 1] != '-')
        ++start;
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + start, end, value, 10);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The editor's message for text that is not a whole number.
inline std::string notAWholeNumberMessage(const std::string& text) {
    return "'" + text + "' is not a valid integer value";
}

} // namespace dm
