/*
 * Builds the levels that the text form's tests share. Random content is drawn byte by byte from a
 * Mersenne Twister seeded on each call, so one seed always gives the same level; a second, small
 * level is assembled with the level builder. The order of the draws fixes each seed's content, and
 * drawing in another order would change every random level.
 */
#include "level_samples.h"

#include "fixtures/level/level_builder.h"

#include <random>

namespace dm::test {
namespace {

template <std::size_t Capacity>
void randomExtraBlock(std::mt19937& random, ExtraBlockState<Capacity>& block) {
    for (std::uint8_t& byte : block.bytes)
        byte = static_cast<std::uint8_t>(random());
    // Capacity + 1 lets the size run from 0 to the full capacity. The bytes were drawn before the
    // size, so those past it are zeroed afterwards.
    block.dataSize = static_cast<std::int32_t>(random() % (Capacity + 1));
    block.roomSize = static_cast<std::int32_t>(random());
    block.compressed = random() % 2 == 0;
    // Bytes behind the data are no part of the block.
    std::fill(block.bytes.begin() + block.dataSize, block.bytes.end(), 0);
}

} // namespace

std::unique_ptr<LevelContent> randomLevelContent(std::uint32_t seed, bool freeTops) {
    std::mt19937 random(seed);
    auto content = std::make_unique<LevelContent>();
    for (std::uint8_t& byte : content->level.bytes())
        byte = static_cast<std::uint8_t>(random());
    for (std::uint8_t& byte : content->textureMap.bytes())
        byte = static_cast<std::uint8_t>(random());
    randomExtraBlock(random, content->extraA);
    randomExtraBlock(random, content->extraB);
    if (freeTops) {
        // Keep the counters' top bits as they are: only the tops' ten bits change.
        content->level.setCounter(LevelCounters::MobileFreeTop, random() % 254);
        content->level.setCounter(LevelCounters::StaticFreeTop, random() % 768);
    }
    return content;
}

std::unique_ptr<LevelContent> smallLevelContent() {
    fixtures::LevelBuilder builder;
    builder.fillTiles(0, 0, 9, 9, 1, 2);
    builder.level().setTile(3, 4, TileWord::NoMagic, 1);
    const ObjectIndex chest = builder.addObject(3, 4, 0x80);
    builder.addContent(chest, 0x90);
    builder.addObject(5, 5, 0x45, ObjectKind::Mobile);
    auto content = std::make_unique<LevelContent>();
    content->level = builder.level();
    content->textureMap = fixtures::textureMapInOrder();
    return content;
}

// std::mismatch stops at the end of the shorter range, so a range that is a prefix of the other
// gives its own length: {1, 2} against {1, 2, 3} returns 2.
long firstDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (left == a.end() && right == b.end())
        return -1;
    return static_cast<long>(left - a.begin());
}

} // namespace dm::test
