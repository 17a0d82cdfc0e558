/*
 * Converts byte spans to and from Base64 and lowercase hex text, and Latin-1 text to UTF-8. The
 * decoders return nullopt on malformed input and never a partial result; the encoders reserve the
 * full output length up front.
 */
#include "byte_text.h"

#include <array>

namespace dm {
namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::uint8_t kNotADigit = 0xFF;

// Built at compile time: each of the 64 alphabet characters maps to its position, 'A' to 0 and '/'
// to 63, and every other byte, '=' included, maps to kNotADigit.
constexpr std::array<std::uint8_t, 256> kBase64Values = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotADigit);
    for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i)
        values[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}();

std::uint8_t hexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return static_cast<std::uint8_t>(digit - '0');
    if (digit >= 'a' && digit <= 'f')
        return static_cast<std::uint8_t>(digit - 'a' + 10);
    if (digit >= 'A' && digit <= 'F')
        return static_cast<std::uint8_t>(digit - 'A' + 10);
    return kNotADigit;
}

} // namespace

std::string toBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        // A last group of one or two bytes is filled with zero bytes and emits count + 1 digits
        // and then '='; for example, the single byte 0x4D gives group 0x4D0000, the digits 'T' and
        // 'Q', then "==", so "TQ==".
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = (group << 8) | (i < count ? bytes[at + i] : 0u);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? kBase64Alphabet[(group >> (18 - 6 * i)) & 0x3F] : '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text) {
    // Unpadded input, whose length is no multiple of 4, is refused.
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        std::size_t padding = 0;
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const char c = text[at + i];
            // '=' is accepted only in the last group, as "xx==" or "xxx="; a digit after padding
            // is refused below. Each '=' still shifts in six zero bits so the group stays aligned.
            if (c == '=' && last && i >= 2 && (i == 3 || text[at + 3] == '=')) {
                ++padding;
                group <<= 6;
                continue;
            }
            const std::uint8_t value = kBase64Values[static_cast<unsigned char>(c)];
            if (value == kNotADigit || padding > 0)
                return std::nullopt;
            group = (group << 6) | value;
        }
        // With padding 2, as in "TQ==", only one byte is taken: group >> 16, giving 0x4D.
        for (std::size_t i = 0; i < 3 - padding; ++i)
            bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * i)));
    }
    return bytes;
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes) {
        text += kHexDigits[byte >> 4];
        text += kHexDigits[byte & 0xF];
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> fromHex(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t at = 0; at < text.size(); at += 2) {
        // Upper- and lower-case digits are both accepted; the odd length was refused above.
        const std::uint8_t high = hexValue(text[at]);
        const std::uint8_t low = hexValue(text[at + 1]);
        if (high == kNotADigit || low == kNotADigit)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}

// Each byte is taken as a Latin-1 code point: below 0x80 it is copied, and otherwise it becomes
// two bytes; for example, 0xE9 gives 0xC3 0xA9.
std::string latin1ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

} // namespace dm
