/*
 * Tests parsing whole numbers from text, and runGuarded. runGuarded runs a handler; when a number
 * is refused, it shows one message through the prompts and returns false. The scripted prompts
 * record each shown message for checking.
 */
#include "common/scripted_prompts.h"
#include "uicore/error_guard.h"
#include "uicore/whole_number.h"

#include <gtest/gtest.h>

namespace {

TEST(WholeNumber, ReadsDecimalNumbersWithLeadingBlanksAndSign) {
    // Accepted forms are leading blanks, one sign and leading zeros, across the whole 32-bit
    // range. The lowest value is written as −2147483647 − 1 because 2147483648 does not fit in an
    // int.
    const std::vector<std::pair<std::string, std::int32_t>> accepted = {
        {"0", 0},
        {"42", 42},
        {"  7", 7},
        {"-12", -12},
        {"+5", 5},
        {"007", 7},
        {" -0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : accepted)
        EXPECT_EQ(dm::toWholeNumber(text), value) << text;
}

TEST(WholeNumber, RefusesEverythingElseWithTheTextInTheMessage) {
    // Refused forms include trailing blanks, a lone or doubled sign, hex and exponent forms, and
    // values one step past either end of the 32-bit range.
    for (const std::string text : {"", " ", "12 ", "1.5", "x", "4a", "+-3", "+", "-", "--1",
                                   "2147483648", "-2147483649", "0x10", "1e3"}) {
        try {
            dm::toWholeNumber(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const dm::InvalidWholeNumber& refused) {
            // The message quotes the text exactly as given, even when it is empty or blank.
            EXPECT_EQ(std::string(refused.what()), "'" + text + "' is not a valid integer value");
        }
    }
}

TEST(ErrorGuard, ARefusedNumberEndsTheHandlerWithAPlainMessage) {
    dm::ScriptedPrompts prompts;
    int stepsDone = 0;
    // The throw from toWholeNumber leaves the handler at once, and runGuarded reports false.
    const bool completed = dm::runGuarded(prompts, [&] {
        ++stepsDone;
        stepsDone += dm::toWholeNumber("ten");
        ++stepsDone;
    });
    EXPECT_FALSE(completed);
    EXPECT_EQ(stepsDone, 1); // the first step stays done, the rest never runs
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].kind, dm::ScriptedPrompts::Shown::Kind::Message);
    EXPECT_EQ(prompts.shown()[0].text, "'ten' is not a valid integer value");

    EXPECT_TRUE(dm::runGuarded(prompts, [&] { stepsDone = dm::toWholeNumber("3"); }));
    EXPECT_EQ(stepsDone, 3);
    // A handler that completes shows nothing, so the list still holds only the earlier message.
    EXPECT_EQ(prompts.shown().size(), 1u);
}

TEST(ErrorGuard, OtherFailuresAreNotSwallowed) {
    dm::ScriptedPrompts prompts;
    // Only a refused number is turned into a message; any other exception passes through and
    // nothing is shown.
    EXPECT_THROW(dm::runGuarded(prompts, [] { throw std::logic_error("bug"); }), std::logic_error);
    EXPECT_TRUE(prompts.shown().empty());
}

} // namespace
