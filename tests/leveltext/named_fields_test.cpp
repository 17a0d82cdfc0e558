// The text's named fields and other bits together hold every bit of a tile word and of an object
// record exactly once, so nothing is lost and nothing is written twice.

#include "leveltext/named_fields.h"

#include <gtest/gtest.h>

namespace {

// How many fields hold each bit of a record of `size` bytes.
std::vector<int> holders(std::span<const dm::NamedField> fields, std::size_t size) {
    std::vector<int> count(8 * size, 0);
    for (const dm::NamedField& named : fields)
        for (std::size_t bit = 0; bit < named.field.bitCount; ++bit)
            ++count[8 * named.field.byteOffset + named.field.firstBit + bit];
    return count;
}

TEST(NamedFields, TileFieldsAndOtherBitsHoldEachBitOfTheWordOnce) {
    const std::vector<int> count = holders(dm::kTileFields, 4);
    for (std::size_t bit = 0; bit < 32; ++bit) {
        const bool other = ((dm::kTileOtherBitsMask >> bit) & 1) != 0;
        EXPECT_EQ(count[bit] + (other ? 1 : 0), 1) << "bit " << bit;
    }
    EXPECT_EQ(dm::kTileOtherBitsMask, 0x003F3C00u);
}

TEST(NamedFields, RecordFieldsAndOtherBytesHoldEachBitOfARecordOnce) {
    const std::vector<int> statics = holders(dm::objectFieldsOf(256), 8);
    for (std::size_t bit = 0; bit < 64; ++bit)
        EXPECT_EQ(statics[bit], 1) << "bit " << bit;
    const std::vector<int> mobiles = holders(dm::objectFieldsOf(0), 27);
    for (std::size_t bit = 0; bit < 8 * 27; ++bit) {
        const bool other =
            bit >= 64 && ((dm::kMobileOtherBytesMask[bit / 8 - 8] >> (bit % 8)) & 1) != 0;
        EXPECT_EQ(mobiles[bit] + (other ? 1 : 0), 1) << "bit " << bit;
    }
}

} // namespace
