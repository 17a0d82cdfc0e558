// Bytes as base64 and hexadecimal text, and the game's Latin-1 names as UTF-8.

#include "leveltext/byte_text.h"

#include <gtest/gtest.h>

namespace {

// Copies the characters as bytes, so zero bytes inside a view with an explicit length are kept.
std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(ByteText, Base64BothWaysWithPadding) {
    // The last pair gives its length, so the zero byte stays in the view.
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {std::string_view("\xFF\xFE\x00\x80", 4), "//4AgA=="},
    };
    for (const auto& [plain, coded] : pairs) {
        EXPECT_EQ(dm::toBase64(bytes(plain)), coded);
        EXPECT_EQ(dm::fromBase64(coded), bytes(plain));
    }
}

TEST(ByteText, Base64RefusesWrongLengthsCharactersAndPadding) {
    // Refused: lengths that are not a multiple of four, characters outside the alphabet or spaces,
    // more than two '=', padding in the wrong place, and data after padding.
    for (const std::string_view text :
         {"Zg=", "Zm9", "Zm9v!A==", "Z===", "Zg=a", "=Zm9", "Zg==Zg==", "Zm 9"})
        EXPECT_FALSE(dm::fromBase64(text).has_value()) << text;
}

TEST(ByteText, HexInEitherCaseAndRefusals) {
    EXPECT_EQ(dm::toHex(std::vector<std::uint8_t>{0x00, 0xAB, 0x7F}), "00ab7f");
    EXPECT_EQ(dm::fromHex("00aB7f"), (std::vector<std::uint8_t>{0x00, 0xAB, 0x7F}));
    // Odd digit counts, non-hex digits, signs and a 0x prefix are refused.
    for (const std::string_view text : {"0", "0g", "-1", "0x"})
        EXPECT_FALSE(dm::fromHex(text).has_value()) << text;
}

TEST(ByteText, Latin1LettersBecomeTwoByteUtf8) {
    EXPECT_EQ(dm::latin1ToUtf8("Caf\xE9 \xFF\x7F"), "Caf\xC3\xA9 \xC3\xBF\x7F");
}

} // namespace
