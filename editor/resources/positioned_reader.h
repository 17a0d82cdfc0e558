#pragma once
// Reads pieces of a binary file at given offsets. A piece that reaches past the end of the file
// is read as far as the file goes; the bytes of the destination beyond that stay as they were.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace dm {

class PositionedReader {
  public:
    explicit PositionedReader(const std::string& path);

    // Copies up to destination.size() bytes from `offset`; returns how many were copied. A file
    // that could not be opened or read copies nothing.
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> destination);

  private:
    std::ifstream in_;
};

} // namespace dm
