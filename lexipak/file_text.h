#pragma once
// The whole text of a file as one view: held in a string, or mapped from the file itself, which
// spares copying it and clearing fresh memory for it.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace lexipak {

class FileText {
  public:
    // Implicit: any string can stand for a file's text.
    FileText(std::string text) : owned_(std::move(text)) {}
    // Takes over a read-only mapping of `size` bytes, unmapped on destruction.
    static FileText mapped(const char* bytes, std::size_t size);

    FileText(FileText&& other) noexcept
        : owned_(std::move(other.owned_)), mapped_(std::exchange(other.mapped_, nullptr)),
          size_(std::exchange(other.size_, 0)) {}
    FileText& operator=(FileText&& other) noexcept;
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;
    ~FileText();

    std::string_view text() const {
        return mapped_ ? std::string_view(mapped_, size_) : std::string_view(owned_);
    }

  private:
    FileText() = default;

    std::string owned_;
    const char* mapped_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace lexipak
