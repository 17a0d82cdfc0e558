#pragma once
// A whole regular file mapped read-only into memory: its bytes are read where the system keeps
// them, which spares copying them and clearing fresh memory for them. Shared by whoever holds a
// view of it; unmapped when the last holder lets go.

#include <cstdint>
#include <memory>
#include <span>

namespace lexipak {

class MappedFile {
  public:
    // The whole file behind `fd`, or nothing when it is not a regular file, is empty or the system
    // will not map it (the caller reads it then).
    static std::shared_ptr<const MappedFile> map(int fd);

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::uint8_t> bytes() const { return {start_, size_}; }

  private:
    MappedFile(const std::uint8_t* start, std::size_t size) : start_(start), size_(size) {}

    const std::uint8_t* start_;
    std::size_t size_;
};

} // namespace lexipak
