#include "safe_file.h"

#include "safefile/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace dm {
namespace {

// The blocks of a whole-file read: where the file's size is not known beforehand, and at least
// (a file such as those under /proc tells a size of 0).
constexpr std::size_t kUnknownSizeBlock = 64 * 1024;
constexpr std::size_t kSmallestBlock = 4096;

} // namespace

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // In blocks of the file's size, so that one read takes the whole file, and on to the end
    // should the file have grown: the stream's bytes one by one cost far more than the reading.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const std::size_t block =
        error ? kUnknownSizeBlock : std::max(static_cast<std::size_t>(size) + 1, kSmallestBlock);
    std::vector<std::uint8_t> bytes;
    while (in) {
        const std::size_t had = bytes.size();
        bytes.resize(had + block);
        in.read(reinterpret_cast<char*>(bytes.data() + had), static_cast<std::streamsize>(block));
        bytes.resize(had + static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::optional<std::uint64_t> fileSize(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    return size;
}

Status replaceFileContents(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string failure = safefile::replaceFileContents(path, bytes);
    return failure.empty() ? Status::success() : Status::failure(std::move(failure));
}

Status editFileSafely(const std::string& path,
                      const std::function<Status(std::vector<std::uint8_t>&)>& edit) {
    errno = 0;
    auto bytes = readWholeFile(path);
    if (!bytes)
        return Status::failure("Cannot open \"" + path +
                               "\": " + std::strerror(errno != 0 ? errno : ENOENT));
    if (Status edited = edit(*bytes); !edited.ok())
        return edited;
    return replaceFileContents(path, *bytes);
}

} // namespace dm
