#pragma once
// The whole text of a file as one view: held in a string, or mapped from the file itself.

#include "lexipak/mapped_file.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace lexipak {

class FileText {
  public:
    // Implicit: any string can stand for a file's text.
    FileText(std::string text) : owned_(std::move(text)) {}
    explicit FileText(std::shared_ptr<const MappedFile> mapped) : mapped_(std::move(mapped)) {}

    std::string_view text() const {
        if (!mapped_)
            return owned_;
        const auto bytes = mapped_->bytes();
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

  private:
    std::string owned_;
    std::shared_ptr<const MappedFile> mapped_;
};

} // namespace lexipak
