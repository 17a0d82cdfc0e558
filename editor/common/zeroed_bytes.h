#pragma once
// A fixed-size byte table that starts all zero. It is taken with calloc, which hands a large
// table out as fresh pages the system zeroes on first touch: a table of a few megabytes of which
// only a part is ever written costs the editor's start nothing for the rest.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace dm {

template <std::size_t Size> class ZeroedBytes {
  public:
    ZeroedBytes() : bytes_(static_cast<std::uint8_t*>(std::calloc(Size, 1))) {
        if (!bytes_)
            throw std::bad_alloc();
    }
    // Tables of this size are not copied by accident.
    ZeroedBytes(const ZeroedBytes&) = delete;
    ZeroedBytes& operator=(const ZeroedBytes&) = delete;

    static constexpr std::size_t size() { return Size; }
    std::uint8_t* data() { return bytes_.get(); }
    const std::uint8_t* data() const { return bytes_.get(); }
    std::uint8_t* begin() { return data(); }
    std::uint8_t* end() { return data() + Size; }
    const std::uint8_t* begin() const { return data(); }
    const std::uint8_t* end() const { return data() + Size; }
    std::uint8_t& operator[](std::size_t index) { return bytes_[index]; }
    std::uint8_t operator[](std::size_t index) const { return bytes_[index]; }

  private:
    struct Free {
        void operator()(std::uint8_t* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<std::uint8_t[], Free> bytes_;
};

} // namespace dm
