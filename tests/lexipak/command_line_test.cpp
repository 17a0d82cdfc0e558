/*
 * Checks the tool's reading of numbers from text, its display of signed whole numbers and its
 * matching of command words, each against a table of inputs and expected results.
 */
#include "lexipak/command_line.h"
#include "lexipak/numeric_value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lexipak {
namespace {

// Halves round to even: 2.5 gives 2, 3.5 gives 4 and -2.5x gives -2. An incomplete exponent is
// left out (1e gives 1), leading spaces are skipped but a tab is not, and 1e400 overflows to
// HUGE_VAL.
TEST(NumericValue, TakesTheLongestLeadingDecimalNumberRoundedHalfToEven) {
    const std::pair<const char*, double> cases[] = {
        {"3", 3},       {"  -2.5x", -2},     {"2.5", 2},
        {"3.5", 4},     {"0.5", 0},          {"1e2", 100},
        {"1e", 1},      {"1e+", 1},          {"0.6E1", 6},
        {".5", 0},      {".7", 1},           {"5.", 5},
        {"+7 rest", 7}, {"-0.4", 0},         {"abc", 0},
        {"", 0},        {"  ", 0},           {".", 0},
        {"-", 0},       {"0x10", 0},         {"12ab3", 12},
        {"\t5", 0},     {"1e400", HUGE_VAL},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(numericValue(text), value) << '"' << text << '"';
}

// Non-negative values get a leading space, and -0.2 rounds to zero and shows as " 0", not "-0".
// wholeNumber caps HUGE_VAL at 2^53.
TEST(NumericValue, ShowsSignedAndRoundsIntoWholeNumbers) {
    EXPECT_EQ(signedNumberText(3), " 3");
    EXPECT_EQ(signedNumberText(-3), "-3");
    EXPECT_EQ(signedNumberText(numericValue("-0.2")), " 0");
    EXPECT_EQ(signedNumberText(1e20), " 1e+20");
    EXPECT_EQ(signedNumberText(1234567890123456), " 1234567890123456");
    EXPECT_EQ(wholeNumber(-7), -7);
    EXPECT_EQ(wholeNumber(HUGE_VAL), std::int64_t{1} << 53);
}

// Only a slash followed by one letter matches; a hyphen, a doubled letter or a bare letter gives
// no command.
TEST(CommandFromWord, ComparesInUpperCase) {
    const std::pair<const char*, std::optional<Command>> cases[] = {
        {"/E", Command::extract}, {"/e", Command::extract},     {"/p", Command::pack},
        {"/R", Command::replace}, {"/l", Command::extractLast}, {"/a", Command::add},
        {"-E", std::nullopt},     {"/EE", std::nullopt},        {"E", std::nullopt},
    };
    for (const auto& [word, command] : cases)
        EXPECT_EQ(commandFromWord(word), command) << word;
}

} // namespace
} // namespace lexipak
