#include "lexipak/file_access.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lexipak {
namespace {

std::string reasonFor(int error) {
    return std::strerror(error);
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads straight into `out`, sized from the file's length (and one byte more, so the end shows
// without growing it), growing it further for a file that is longer than it said.
template <typename Bytes> bool readAll(int fd, Bytes& out) {
    struct stat status {};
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
        if (n <= 0) {
            out.resize(filled);
            return n == 0;
        }
        filled += static_cast<std::size_t>(n);
    }
}

// Closes the descriptor; the first error of the sequence wins.
std::string closeAfter(int fd, bool succeeded) {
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
    failure = closeAfter(fd, readAll(fd, pack.bytes));
    if (!failure.empty())
        return std::nullopt;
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
    // A regular file is mapped; anything else, or a file the system will not map, is read.
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (mapped != MAP_FAILED) {
            ::close(fd);
            return FileText::mapped(static_cast<const char*>(mapped), size);
        }
    }
    failure = closeAfter(fd, readAll(fd, text));
    if (!failure.empty())
        return std::nullopt;
    return FileText(std::move(text));
}

std::string replaceFileContents(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::error_code ignored;
    const std::filesystem::path canonical = std::filesystem::canonical(path, ignored);
    const std::string target = canonical.empty() ? path : canonical.string();
    mode_t mode = 0644;
    if (struct stat original{}; ::stat(target.c_str(), &original) == 0)
        mode = original.st_mode & 07777;

    // A short name of its own, so that a long pack name cannot push it past the system's limit.
    const std::filesystem::path directory = std::filesystem::path(target).parent_path();
    std::string temporary = (directory.empty() ? "." : directory.string()) + "/.lexipak-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return reasonFor(errno);
    const bool complete =
        writeAll(fd, bytes.data(), bytes.size()) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    std::string failure = closeAfter(fd, complete);
    if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
        failure = reasonFor(errno);
    if (!failure.empty())
        ::unlink(temporary.c_str());
    return failure;
}

std::string writeTextFile(const std::string& path, std::string_view text, WriteMode mode) {
    TextFileWriter file(path, mode);
    file.write(text);
    return file.finish();
}

TextFileWriter::TextFileWriter(const std::string& path, WriteMode mode) {
    const int flags = O_WRONLY | O_CREAT | (mode == WriteMode::append ? O_APPEND : O_TRUNC);
    fd_ = ::open(path.c_str(), flags, 0666);
    if (fd_ < 0)
        error_ = errno;
}

TextFileWriter::~TextFileWriter() {
    if (fd_ >= 0)
        ::close(fd_);
}

void TextFileWriter::write(std::string_view text) {
    if (error_ == 0 && !writeAll(fd_, text.data(), text.size()))
        error_ = errno;
}

std::string TextFileWriter::finish() {
    if (fd_ < 0)
        return error_ != 0 ? reasonFor(error_) : std::string();
    const int fd = std::exchange(fd_, -1);
    if (error_ != 0) {
        ::close(fd);
        return reasonFor(error_);
    }
    return ::close(fd) != 0 ? reasonFor(errno) : std::string();
}

std::string cannotWriteMessage(const std::string& path, const std::string& reason) {
    return " Error: Cannot write \"" + path + "\": " + reason;
}

} // namespace lexipak
