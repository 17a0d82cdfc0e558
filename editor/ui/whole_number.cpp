/*
 * Reads a decimal 32-bit whole number with std::from_chars, after skipping leading spaces and at
 * most one plus sign. Any other text throws InvalidWholeNumber.
 */
#include "whole_number.h"

#include <charconv>

namespace dm {

InvalidWholeNumber::InvalidWholeNumber(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid integer value") {}

std::int32_t toWholeNumber(const std::string& text) {
    std::size_t start = text.find_first_not_of(' ');
    // Empty text and text made only of spaces are refused.
    if (start == std::string::npos)
        throw InvalidWholeNumber(text);
    // from_chars takes a minus sign but no plus sign.
    if (text[start] == '+' && start + 1 < text.size() && text[start + 1] != '-')
        ++start;
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + start, end, value, 10);
    // Text is refused when it has no digits, when its value is outside int32 (out-of-range error),
    // or when anything follows the digits. Examples are "12 " and "+-3", where the plus is kept
    // and from_chars fails on it.
    if (error != std::errc() || stop != end)
        throw InvalidWholeNumber(text);
    return value;
}

} // namespace dm
