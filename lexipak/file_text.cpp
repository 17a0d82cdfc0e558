/*
 * Holds text either as an owned string or as a memory-mapped region, which the destructor unmaps.
 */
#include "lexipak/file_text.h"

#include <sys/mman.h>

namespace lexipak {

FileText FileText::mapped(const char* bytes, std::size_t size) {
    FileText text;
    text.mapped_ = bytes;
    text.size_ = size;
    return text;
}

FileText& FileText::operator=(FileText&& other) noexcept {
    if (this != &other) {
        // Moving the old contents into a local unmaps any old mapping when that local goes.
        FileText gone(std::move(*this));
        owned_ = std::move(other.owned_);
        mapped_ = std::exchange(other.mapped_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

FileText::~FileText() {
    if (mapped_)
        ::munmap(const_cast<char*>(mapped_), size_);
}

} // namespace lexipak
