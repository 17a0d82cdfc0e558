#pragma once
// Numbers read from the command line and from text files.

#include <cstdint>
#include <string>
#include <string_view>

namespace lexipak {

// Skips leading blanks and takes the longest leading decimal number (sign, digits, decimal point,
// exponent), rounded to the nearest whole number with halves going to the even neighbour. A text
// without such a number has the value 0.
double numericValue(std::string_view text);

// A numeric value as an integer, held within plus or minus 2^53 so that it stays exact.
std::int64_t wholeNumber(double value);

// The value as the console shows it: a blank before a non-negative number, "-" before a negative
// one, up to 16 significant digits.
std::string signedNumberText(double value);

} // namespace lexipak
