#include "block_decoder.h"

#include <algorithm>

namespace dm {
namespace {

constexpr std::size_t kPrefixSize = 4;
constexpr std::size_t kWriterLead = 18; // the writer starts 18 bytes before the window's end

class Decoder {
  public:
    Decoder(std::span<const std::uint8_t> stored, std::size_t outLen, UnpackedBuffer& out)
        : stored_(stored.first(std::min(stored.size(), kPackedCapacity))),
          outLen_(std::min(outLen, kUnpackedCapacity)), out_(out) {
        out_.fill(0);
    }

    std::size_t run() {
        while (read_ < stored_.size() && produced_ < outLen_) {
            const std::uint8_t flags = next();
            for (int bit = 0; bit < 8 && produced_ < outLen_; ++bit) {
                if ((flags >> bit) & 1)
                    emit(next());
                else
                    copyFromWindow();
            }
        }
        return produced_;
    }

  private:
    std::uint8_t next() {
        const std::size_t at = read_++;
        return at < stored_.size() ? stored_[at] : std::uint8_t{0};
    }

    void emit(std::uint8_t byte) {
        out_[produced_] = byte;
        window_[produced_ % kUnpackWindowSize] = byte;
        ++produced_;
    }

    // Byte by byte, so a source that overlaps the bytes being written repeats them.
    void copyFromWindow() {
        const std::uint8_t b1 = next();
        const std::uint8_t b2 = next();
        const std::size_t position = b1 | (static_cast<std::size_t>(b2 & 0xF0) << 4);
        const std::size_t length = (b2 & 0x0F) + 3u;
        for (std::size_t t = 0; t < length && produced_ < outLen_; ++t)
            emit(window_[(position + kWriterLead + t) % kUnpackWindowSize]);
    }

    std::span<const std::uint8_t> stored_;
    std::size_t outLen_;
    UnpackedBuffer& out_;
    std::array<std::uint8_t, kUnpackWindowSize> window_{};
    std::size_t read_ = kPrefixSize;
    std::size_t produced_ = 0;
};

} // namespace

std::size_t decodeLimited(std::span<const std::uint8_t> stored, std::size_t outLen,
                          UnpackedBuffer& out) {
    return Decoder(stored, outLen, out).run();
}

std::size_t decodeAll(std::span<const std::uint8_t> stored, UnpackedBuffer& out) {
    return decodeLimited(stored, kUnpackedCapacity, out);
}

} // namespace dm
