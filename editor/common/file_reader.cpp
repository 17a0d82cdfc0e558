/*
 * Opens a file positioned at its end to learn its size, and records a reason when anything fails.
 * Every later read seeks from the start of the file to its offset, so reads may come in any order.
 */
#include "file_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace dm {

FileReader::FileReader(const std::string& path) {
    std::error_code error;
    // A directory gets its own reason here, instead of whatever opening it as a stream would
    // report.
    if (std::filesystem::is_directory(path, error)) {
        reason_ = "it is a directory";
        return;
    }
    // errno is cleared first so that a leftover value is not reported. When the failed open sets
    // none, ENOENT's text is used.
    errno = 0;
    in_.open(path, std::ios::binary | std::ios::ate);
    if (!in_) {
        reason_ = std::strerror(errno != 0 ? errno : ENOENT);
        return;
    }
    const auto end = in_.tellg();
    if (end < 0) {
        reason_ = "its size cannot be determined";
        return;
    }
    size_ = static_cast<std::uint64_t>(end);
    opened_ = true;
}

std::size_t FileReader::readAt(std::uint64_t offset, std::span<std::uint8_t> destination) {
    if (!opened_ || offset >= size_)
        return 0;
    const auto count =
        static_cast<std::size_t>(std::min<std::uint64_t>(destination.size(), size_ - offset));
    // clear drops the fail flag left by an earlier read that ran into the end. Without it, seekg
    // and read would do nothing.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(reinterpret_cast<char*>(destination.data()), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0));
}

} // namespace dm
