// Both block decoders on arbitrary stored streams and output lengths. The first two bytes are the
// output length of decodeLimited (0 to 65535, so lengths past the buffer are tried too); the rest
// is the stored block. Checked besides the sanitizers: neither decoder produces more than
// asked or than the buffer holds, the bytes past the decoded data are zero, and decodeLimited
// gives a prefix of what decodeAll gives.

#include "archive/block_decoder.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

bool zeroFrom(const dm::UnpackedBuffer& buffer, std::size_t from) {
    return std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(from), buffer.end(),
                       [](std::uint8_t byte) { return byte == 0; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t outLen = data[0] | (std::size_t{data[1]} << 8);
    const std::span<const std::uint8_t> stored(data + 2, size - 2);

    static dm::UnpackedBuffer limited;
    static dm::UnpackedBuffer all;
    limited.fill(0xA5);
    all.fill(0x5A);
    const std::size_t limitedCount = dm::decodeLimited(stored, outLen, limited);
    const std::size_t allCount = dm::decodeAll(stored, all);

    if (limitedCount > std::min(outLen, dm::kUnpackedCapacity) || allCount > limited.size())
        std::abort(); // more output than asked for or than the buffer holds
    if (!zeroFrom(limited, limitedCount) || !zeroFrom(all, allCount))
        std::abort(); // stale bytes behind the decoded data
    if (limitedCount > allCount ||
        !std::equal(limited.begin(), limited.begin() + static_cast<std::ptrdiff_t>(limitedCount),
                    all.begin()))
        std::abort(); // the limited decoder disagrees with the full one
    return 0;
}
