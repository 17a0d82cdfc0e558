#pragma once
// Shared helpers of the string pack tool's tests: file access and the five-node example pack.

#include "lexipak/string_pack.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lexipak::testing {

// The line that ends the file header and every block section.
inline const std::string hyphens(78, '-');

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
void writeFile(const std::filesystem::path& path, const std::string& text);
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);
std::string readText(const std::filesystem::path& path);

// The 38-byte pack of five nodes (a = 00, | = 01, b = 1) with one block of id 1 holding the
// strings "ab|" and "ba|".
std::vector<std::uint8_t> examplePackBytes();

// Loads the pack; throws, failing the running test, when it is refused.
StringPack loadOrFail(std::vector<std::uint8_t> bytes);

} // namespace lexipak::testing
