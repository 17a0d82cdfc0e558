#pragma once
// Bytes written as text: base64 (the standard alphabet, with padding) and hexadecimal (two lower
// case digits a byte), and the game's Latin-1 texts as UTF-8.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

std::string toBase64(std::span<const std::uint8_t> bytes);
// Nothing when the text is not base64: a length that is not a multiple of 4, a character outside
// the alphabet, or padding anywhere but at the end.
std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text);

std::string toHex(std::span<const std::uint8_t> bytes);
// Either case of digit; nothing for an odd length or a character that is not a digit.
std::optional<std::vector<std::uint8_t>> fromHex(std::string_view text);

std::string latin1ToUtf8(std::string_view text);

} // namespace dm
