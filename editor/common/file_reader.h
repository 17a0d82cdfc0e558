#pragma once
// Reading pieces of a binary file at given offsets. The file is opened for reading only, so a
// write-protected file can still be read.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>

namespace dm {

class FileReader {
  public:
    // Opens the file; ok() tells whether that worked, reason() why not.
    explicit FileReader(const std::string& path);

    bool ok() const { return opened_; }
    const std::string& reason() const { return reason_; }
    std::uint64_t size() const { return size_; }

    // Copies up to destination.size() bytes from `offset` and returns how many were copied. A
    // piece that reaches past the end of the file is read as far as the file goes; the rest of
    // the destination stays as it was.
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> destination);

  private:
    std::ifstream in_;
    bool opened_ = false;
    std::string reason_;
    std::uint64_t size_ = 0;
};

} // namespace dm
