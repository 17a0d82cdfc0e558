/*
 * Reads the leading number of a text, with a fast path for plain digit strings, and turns values
 * into integers or console text.
 */
#include "lexipak/numeric_value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lexipak {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSign(char c) {
    return c == '+' || c == '-';
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// Length of the longest leading decimal number of `text`, 0 when it has none.
std::size_t numberLength(std::string_view text) {
    // Digits before and after the point both count, so ".5" and "5." are numbers, while "+." has
    // length 0.
    std::size_t at = (!text.empty() && isSign(text[0])) ? 1 : 0;
    const std::size_t integerEnd = skipDigits(text, at);
    std::size_t digits = integerEnd - at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = skipDigits(text, at + 1);
        digits += fractionEnd - (at + 1);
        at = fractionEnd;
    }
    if (digits == 0)
        return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && isSign(text[exponent]))
            ++exponent;
        const std::size_t exponentEnd = skipDigits(text, exponent);
        // An exponent without digits is left off: "2e" and "2e+" have length 1.
        if (exponentEnd > exponent)
            at = exponentEnd;
    }
    return at;
}

} // namespace

double numericValue(std::string_view text) {
    // Only blanks are skipped, not tabs; a text of blanks alone gives 0.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return 0;
    text.remove_prefix(start);
    const std::string_view digits = text.substr(0, numberLength(text));
    // Plain digits, as in every string line, are whole already and exact below 2^53.
    if (digits.size() <= 15 && std::ranges::all_of(digits, isDigit)) {
        double value = 0;
        for (const char digit : digits)
            value = value * 10 + (digit - '0');
        return value;
    }
    const std::string number(digits);
    // Adding 0.0 turns a rounded -0 into 0.
    return std::nearbyint(std::strtod(number.c_str(), nullptr)) + 0.0;
}

std::int64_t wholeNumber(double value) {
    // Clamping first keeps the cast defined for values too large for int64.
    constexpr double limit = 9007199254740992.0; // 2^53
    return static_cast<std::int64_t>(std::clamp(value, -limit, limit));
}

std::string signedNumberText(double value) {
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.16g", value);
    // A blank in place of the minus: 3 prints " 3" and -3 prints "-3".
    std::string text(value >= 0 ? " " : "");
    return text.append(digits);
}

} // namespace lexipak
