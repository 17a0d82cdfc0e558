#pragma once
// The bytes of a pack: mapped from the file as read, and copied into memory of their own only when
// a packing command first changes them, so that extracting never copies the pack.

#include "lexipak/mapped_file.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace lexipak {

class PackBytes {
  public:
    PackBytes() = default;
    // Implicit: any bytes can stand for a pack's.
    PackBytes(std::vector<std::uint8_t> bytes) : owned_(std::move(bytes)) {}
    explicit PackBytes(std::shared_ptr<const MappedFile> mapped) : mapped_(std::move(mapped)) {}

    std::span<const std::uint8_t> view() const {
        return mapped_ ? mapped_->bytes() : std::span<const std::uint8_t>(owned_);
    }
    std::size_t size() const { return view().size(); }

    // The bytes to change; the first call copies mapped bytes.
    std::vector<std::uint8_t>& writable() {
        if (mapped_) {
            const std::shared_ptr<const MappedFile> mapped = std::exchange(mapped_, nullptr);
            owned_.assign(mapped->bytes().begin(), mapped->bytes().end());
        }
        return owned_;
    }

  private:
    std::vector<std::uint8_t> owned_;
    std::shared_ptr<const MappedFile> mapped_;
};

} // namespace lexipak
