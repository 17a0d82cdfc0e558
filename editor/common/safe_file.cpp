#include "safe_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace dm {
namespace {

std::string systemReason(int error) { return std::strerror(error); }

Status failureFor(const std::string& path, int error) {
    return Status::failure("Cannot write \"" + path + "\": " + systemReason(error));
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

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
    mode_t mode = 0644;
    struct stat original {};
    if (::stat(path.c_str(), &original) == 0)
        mode = original.st_mode & 07777;

    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failureFor(path, errno);

    const bool complete = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !complete) {
        const int error = complete ? errno : writeError;
        ::unlink(temporary.c_str());
        return failureFor(path, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failureFor(path, error);
    }
    return Status::success();
}

Status editFileSafely(const std::string& path,
                      const std::function<Status(std::vector<std::uint8_t>&)>& edit) {
    errno = 0;
    auto bytes = readWholeFile(path);
    if (!bytes)
        return Status::failure("Cannot open \"" + path + "\": " +
                               systemReason(errno != 0 ? errno : ENOENT));
    if (Status edited = edit(*bytes); !edited.ok())
        return edited;
    return replaceFileContents(path, *bytes);
}

} // namespace dm
