#pragma once
// Reads a fuzz input from front to back as the choices a target makes: single bytes, words and
// runs of bytes. Past the end every read gives zeros (or nothing), so any input is a whole run.

#include <cstddef>
#include <cstdint>
#include <span>

namespace dm::fuzz {

class InputReader {
  public:
    explicit InputReader(std::span<const std::uint8_t> input) : input_(input) {}

    bool empty() const { return input_.empty(); }

    std::uint8_t byte();
    // Two bytes, little-endian.
    std::uint16_t word();
    bool flag() { return (byte() & 1) != 0; }
    // 0 … count − 1, from one byte (two when count is above 256); 0 for a count of 0.
    int below(int count);
    // A whole number from −limit to limit, read as below(2 · limit + 1).
    int between(int limit);

    // The next `count` bytes, or as many as are left.
    std::span<const std::uint8_t> bytes(std::size_t count);
    std::span<const std::uint8_t> rest() { return bytes(input_.size()); }

  private:
    std::span<const std::uint8_t> input_;
};

} // namespace dm::fuzz
