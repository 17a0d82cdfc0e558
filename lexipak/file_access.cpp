/*
 * Opens the pack and the text file, mapping them into memory when possible and otherwise reading
 * each whole file into a buffer. Failures come back as the strerror text in `failure`, with an
 * empty optional. The pack is opened read-write first; if that is refused, errno is kept in
 * writeError and a read-only open follows.
 */
#include "lexipak/file_access.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lexipak {
namespace {

std::string reasonFor(int error) {
    return std::strerror(error);
}

// Reads straight into `out`, sized from the file's length (and one byte more, so the end shows
// without growing it), growing it further for a file that is longer than it said.
template <typename Bytes> bool readAll(int fd, Bytes& out) {
    struct stat status {};
    // The fstat size is only a hint: when fstat fails or reports 0, as for a pipe, the buffer
    // starts at one byte and grows by 65536 each time it fills.
    const std::size_t expected = ::fstat(fd, &status) == 0 && status.st_size > 0
                                     ? static_cast<std::size_t>(status.st_size)
                                     : 0;
    std::size_t filled = out.size();
    out.resize(filled + expected + 1);
    for (;;) {
        if (filled == out.size())
            out.resize(filled + 65536);
        const ssize_t n = ::read(fd, out.data() + filled, out.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        // End of file (0) succeeds and any error other than EINTR fails; either way the buffer is
        // cut to the bytes read.
        if (n <= 0) {
            out.resize(filled);
            return n == 0;
        }
        filled += static_cast<std::size_t>(n);
    }
}

// Closes the descriptor; the first error of the sequence wins.
std::string closeAfter(int fd, bool succeeded) {
    // errno is saved because close may overwrite it; a close error is reported only when the read
    // had succeeded.
    const int error = errno;
    if (::close(fd) != 0 && succeeded)
        return reasonFor(errno);
    return succeeded ? std::string() : reasonFor(error);
}

} // namespace

std::optional<PackFile> openPackFile(const std::string& path, std::string& failure) {
    PackFile pack;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0666);
    if (fd < 0) {
        pack.writeError = errno;
        fd = ::open(path.c_str(), O_RDONLY);
    }
    if (fd < 0) {
        failure = reasonFor(errno);
        return std::nullopt;
    }
    if (auto mapped = MappedFile::map(fd)) {
        ::close(fd);
        pack.bytes = PackBytes(std::move(mapped));
        return pack;
    }
    std::vector<std::uint8_t> bytes;
    failure = closeAfter(fd, readAll(fd, bytes));
    if (!failure.empty())
        return std::nullopt;
    pack.bytes = std::move(bytes);
    return pack;
}

std::optional<FileText> readTextFile(const std::string& path, std::string& failure) {
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0 && errno == ENOENT)
        return FileText(std::move(text));
    if (fd < 0) {
        failure = reasonFor(errno);
        return std::nullopt;
    }
    if (auto mapped = MappedFile::map(fd)) {
        ::close(fd);
        return FileText(std::move(mapped));
    }
    failure = closeAfter(fd, readAll(fd, text));
    if (!failure.empty())
        return std::nullopt;
    return FileText(std::move(text));
}

} // namespace lexipak
