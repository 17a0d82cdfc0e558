#include "safefile/safe_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace safefile {
namespace {

void (*momentHook)(Moment) = nullptr;

void reach(Moment moment) {
    if (momentHook)
        momentHook(moment);
}

// Contents are written in pieces of this size, and the disk is asked to start on each piece at
// once, so that most of the data is on its way by the time the file is flushed.
constexpr std::size_t writebackPiece = std::size_t{1} << 20;

// Starts writing the range to the disk without waiting for it. Only a head start: the flush at the
// end reports whatever fails, so a refusal here is of no interest.
void startWriteback(int fd, std::uint64_t offset, std::size_t size) {
    ::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(size),
                      SYNC_FILE_RANGE_WRITE);
}

bool writeAllAt(int fd, const std::uint8_t* bytes, std::size_t size, std::uint64_t offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, bytes, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

// The file a path names, past symbolic links to the last one's target (which may not exist
// yet). Fails with ELOOP, as the system does, for a chain of links too long to be meant.
std::string linkTarget(const std::string& path, int& error) {
    constexpr int maxLinks = 40;
    std::filesystem::path target = path;
    for (int links = 0; links <= maxLinks; ++links) {
        std::error_code failure;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, failure)))
            return target.string();
        const std::filesystem::path next = std::filesystem::read_symlink(target, failure);
        if (failure) {
            error = failure.value();
            return {};
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    error = ELOOP;
    return {};
}

std::string directoryOf(const std::string& path) {
    const std::string directory = std::filesystem::path(path).parent_path().string();
    return directory.empty() ? "." : directory;
}

// A new file of a free random name in `directory`, created only if that name is free. It gets the
// permissions the umask allows a new file, or only the owner's while it takes the place of a file
// whose own bits are yet to be set.
int createTemporary(const std::string& directory, bool ownerOnly, std::string& name) {
    std::random_device random;
    for (int attempt = 0; attempt < 64; ++attempt) {
        std::array<char, 16> suffix{};
        std::snprintf(suffix.data(), suffix.size(), "%08x", random());
        name = directory + "/.saving-" + suffix.data();
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Flushes the directory's entries, the new name among them. A file system that cannot flush a
// directory says EINVAL; there is nothing more to do then.
int syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

} // namespace

FileReplacement::FileReplacement(std::string path, Start start) : path_(std::move(path)) {
    if (path_.empty()) {
        error_ = ENOENT;
        return;
    }
    target_ = linkTarget(path_, error_);
    if (error_ != 0)
        return;
    if (struct stat present{}; ::stat(target_.c_str(), &present) == 0)
        keptMode_ = present.st_mode & 07777;
    fd_ = createTemporary(directoryOf(target_), keptMode_.has_value(), temporary_);
    if (fd_ < 0) {
        temporary_.clear();
        fail();
        return;
    }
    if (keptMode_ && ::fchmod(fd_, *keptMode_) != 0)
        fail();
    if (start == Start::withOldContents)
        copyPresentContents();
}

FileReplacement::~FileReplacement() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

void FileReplacement::fail() {
    if (error_ == 0)
        error_ = errno != 0 ? errno : EIO;
}

void FileReplacement::write(std::string_view bytes) {
    write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void FileReplacement::write(std::span<const std::uint8_t> bytes) {
    writeAt(written_, bytes);
    written_ += bytes.size();
}

void FileReplacement::writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    while (error_ == 0 && !bytes.empty()) {
        const std::span<const std::uint8_t> piece =
            bytes.first(std::min(bytes.size(), writebackPiece));
        if (!writeAllAt(fd_, piece.data(), piece.size(), offset)) {
            fail();
            return;
        }
        startWriteback(fd_, offset, piece.size());
        offset += piece.size();
        bytes = bytes.subspan(piece.size());
    }
}

void FileReplacement::copyPresentContents() {
    const int present = ::open(target_.c_str(), O_RDONLY | O_CLOEXEC);
    if (present < 0) {
        if (errno != ENOENT)
            fail();
        return;
    }
    std::vector<char> buffer(std::size_t{1} << 16);
    while (error_ == 0) {
        const ssize_t n = ::read(present, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail();
        if (n <= 0)
            break;
        write(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    ::close(present);
}

void FileReplacement::putInPlace() {
    if (error_ == 0 && ::fsync(fd_) != 0)
        fail();
    if (::close(std::exchange(fd_, -1)) != 0)
        fail();
    if (error_ != 0)
        return;
    reach(Moment::temporaryComplete);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail();
        return;
    }
    temporary_.clear();
    reach(Moment::renamed);
    error_ = syncDirectory(directoryOf(target_));
}

std::string FileReplacement::commit() {
    if (fd_ >= 0)
        putInPlace();
    return error_ != 0 ? cannotWriteMessage(path_, error_) : std::string();
}

std::string replaceFileContents(const std::string& path, std::span<const std::uint8_t> bytes) {
    FileReplacement replacement(path);
    replacement.write(bytes);
    return replacement.commit();
}

std::string cannotWriteMessage(const std::string& path, int error) {
    return "Cannot write \"" + path + "\": " + std::strerror(error);
}

void setMomentHook(void (*hook)(Moment)) {
    momentHook = hook;
}

} // namespace safefile
