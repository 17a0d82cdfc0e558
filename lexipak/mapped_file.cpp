/*
 * Maps a regular, non-empty file read-only, and unmaps it when the last shared owner lets go.
 */
#include "lexipak/mapped_file.h"

#include <sys/mman.h>
#include <sys/stat.h>

namespace lexipak {

std::shared_ptr<const MappedFile> MappedFile::map(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
        return nullptr;
    const auto size = static_cast<std::size_t>(status.st_size);
    // MAP_POPULATE reads the pages in now, and PROT_READ with MAP_PRIVATE means nothing is written
    // back.
    void* start = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (start == MAP_FAILED)
        return nullptr;
    return std::shared_ptr<const MappedFile>(
        new MappedFile(static_cast<const std::uint8_t*>(start), size));
}

MappedFile::~MappedFile() {
    ::munmap(const_cast<std::uint8_t*>(start_), size_);
}

} // namespace lexipak
