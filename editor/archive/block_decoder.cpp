#include "block_decoder.h"

#include <algorithm>
#include <cstring>

namespace dm {
namespace {

constexpr std::size_t kPrefixSize = 4;
constexpr std::size_t kMaxReference = 18;
constexpr std::size_t kGroupInput = 17;                 // a flag byte and eight references
constexpr std::size_t kGroupOutput = 8 * kMaxReference; // eight references
constexpr std::size_t kCopyReach = 24;                  // a reference writes up to 24 bytes

// Output byte i sits in window slot i mod 4096, so the window is the output itself: a reference
// to slot s made at output position p reads the byte written `distance` bytes before p, where
// distance = (p - s) mod 4096, a full 4096 when that is 0. Slots never written read as zero.
class Decoder {
  public:
    Decoder(std::span<const std::uint8_t> stored, std::size_t outLen, UnpackedBuffer& out)
        : stored_(stored.first(std::min(stored.size(), kPackedCapacity))),
          outLen_(std::min(outLen, kUnpackedCapacity)), out_(out) {}

    std::size_t run() {
        runWholeGroups();
        while (read_ < stored_.size() && produced_ < outLen_) {
            const std::uint8_t flags = next();
            for (int bit = 0; bit < 8 && produced_ < outLen_; ++bit) {
                if ((flags >> bit) & 1) {
                    out_[produced_++] = next();
                } else {
                    const std::uint8_t b1 = next();
                    copyReference(b1, next(), outLen_);
                }
            }
        }
        // Bytes past the decoded data are zero, also where a whole-group copy ran ahead.
        std::fill(out_.begin() + static_cast<std::ptrdiff_t>(produced_), out_.end(), 0);
        return produced_;
    }

  private:
    // Groups whose input is all there and whose output fits whatever they hold need no checks.
    void runWholeGroups() {
        const std::uint8_t* in = stored_.data();
        while (read_ + kGroupInput <= stored_.size() && produced_ + kGroupOutput <= outLen_) {
            const std::uint8_t flags = in[read_++];
            if (flags == 0xFF) {
                std::memcpy(&out_[produced_], in + read_, 8);
                read_ += 8;
                produced_ += 8;
                continue;
            }
            for (int bit = 0; bit < 8; ++bit) {
                if ((flags >> bit) & 1) {
                    out_[produced_++] = in[read_++];
                } else {
                    copyReference(in[read_], in[read_ + 1], outLen_);
                    read_ += 2;
                }
            }
        }
    }

    // Copies `length` bytes, each from `distance` bytes before it, writing up to kCopyReach
    // bytes: what lies past `length` is overwritten later. Without overlap 16 bytes (and 2 more)
    // go through a register; a run of 1, 2 or 4 repeated bytes is widened to 8 and stored three
    // times; other overlaps repeat the `distance` bytes before `target` in turn.
    static void copyFromBehind(std::uint8_t* target, std::size_t distance, std::size_t length) {
        const std::uint8_t* source = target - distance;
        if (length <= distance) {
            std::uint8_t held[16];
            std::memcpy(held, source, 16);
            std::memcpy(target, held, 16);
            std::memcpy(held, source + 16, 2);
            std::memcpy(target + 16, held, 2);
        } else if (distance == 1 || distance == 2 || distance == 4) {
            std::uint8_t pattern[8];
            for (std::size_t i = 0; i < 8; ++i)
                pattern[i] = source[i & (distance - 1)];
            for (std::size_t at = 0; at < kCopyReach; at += 8)
                std::memcpy(target + at, pattern, 8);
        } else {
            for (std::size_t i = 0, from = 0; i < length;
                 ++i, from = from + 1 == distance ? 0 : from + 1)
                target[i] = source[from];
        }
    }

    std::uint8_t next() {
        const std::size_t at = read_++;
        return at < stored_.size() ? stored_[at] : std::uint8_t{0};
    }

    // Byte by byte where the source overlaps the bytes being written, so they repeat; up to
    // `limit` output bytes.
    void copyReference(std::uint8_t b1, std::uint8_t b2, std::size_t limit) {
        const std::size_t slot = (b1 | (static_cast<std::size_t>(b2 & 0xF0) << 4)) + kWriterLead;
        const std::size_t length = (b2 & 0x0F) + 3u;
        const std::size_t behind = (produced_ - slot) % kUnpackWindowSize;
        const std::size_t distance = behind == 0 ? kUnpackWindowSize : behind;
        if (distance <= produced_ && produced_ + kCopyReach <= kUnpackedCapacity &&
            length <= limit - produced_) {
            copyFromBehind(&out_[produced_], distance, length);
            produced_ += length;
            return;
        }
        for (std::size_t t = 0; t < length && produced_ < limit; ++t, ++produced_)
            out_[produced_] = produced_ >= distance ? out_[produced_ - distance] : 0;
    }

    std::span<const std::uint8_t> stored_;
    std::size_t outLen_;
    UnpackedBuffer& out_;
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
