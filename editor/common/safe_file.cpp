#include "safe_file.h"

#include "safefile/safe_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace dm {

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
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
