#pragma once
// A piece of an archive's bytes, for comparing one block or directory with another.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dm::test {

inline std::vector<std::uint8_t> slice(const std::vector<std::uint8_t>& bytes, std::size_t at,
                                       std::size_t count) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(at),
            bytes.begin() + static_cast<std::ptrdiff_t>(at + count)};
}

} // namespace dm::test
