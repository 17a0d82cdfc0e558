/*
 * Implements the shared test helpers: whole-file writing and reading in binary mode, so line
 * endings pass through unchanged, the example pack's bytes, and a loader that throws on refusal.
 * readBytes goes through readText, so both see exactly the same bytes. loadOrFail turns a refused
 * load into a runtime_error whose message carries the loader's refusal text.
 */
#include "test_support.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lexipak::testing {

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    // write takes a streamsize count, hence the cast; an empty vector writes nothing.
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the call returns.
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    const std::string text = readText(path);
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> examplePackBytes() {
    return {
        0x05, 0x00,                                     // five nodes
        0x61, 0x03, 0xFF, 0xFF, 0x7C, 0x03, 0xFF, 0xFF, // a, end marker
        0x62, 0x04, 0xFF, 0xFF, 0x00, 0x04, 0x00, 0x01, // b, inner node
        0x00, 0xFF, 0x03, 0x02,                         // root
        0x01, 0x00,                                     // one block
        0x01, 0x00, 0x1E, 0x00, 0x00, 0x00,             // id 1 at offset 30
        0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x28, 0x88, // "ab|", "ba|"
    };
}

StringPack loadOrFail(std::vector<std::uint8_t> bytes) {
    LoadResult loaded = loadStringPack(std::move(bytes));
    if (!loaded.pack)
        throw std::runtime_error("pack refused: " + loaded.refusal);
    // Moves the pack out of the optional rather than copying it.
    return std::move(*loaded.pack);
}

} // namespace lexipak::testing
