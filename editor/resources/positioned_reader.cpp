#include "positioned_reader.h"

#include <vector>

namespace dm {

PositionedReader::PositionedReader(const std::string& path) : in_(path, std::ios::binary) {}

std::size_t PositionedReader::readAt(std::uint64_t offset, std::span<std::uint8_t> destination) {
    if (!in_.is_open())
        return 0;
    in_.clear();
    if (!in_.seekg(static_cast<std::streamoff>(offset)))
        return 0;
    // Read through a scratch buffer so a short read cannot disturb the bytes it did not reach.
    std::vector<char> scratch(destination.size());
    in_.read(scratch.data(), static_cast<std::streamsize>(scratch.size()));
    const auto copied = static_cast<std::size_t>(in_.gcount());
    for (std::size_t i = 0; i < copied; ++i)
        destination[i] = static_cast<std::uint8_t>(scratch[i]);
    return copied;
}

} // namespace dm
