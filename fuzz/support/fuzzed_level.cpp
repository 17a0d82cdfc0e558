/*
 * Turns the first bytes of a fuzz input into a level snapshot, and back again for seeds.
 * readFuzzedLevel copies one base level from a list built once, then writes the input's patches
 * over the level block and texture map, treated as one run of kPatchedBytes bytes. levelInput
 * compares a level with its base and encodes the differences in exactly the layout readFuzzedLevel
 * reads. Both split an offset at kLevelBlockSize through patchedPart, patchedByte and blockEnd.
 */
#include "support/fuzzed_level.h"

#include "fixtures/level/level_builder.h"
#include "levels/demo_levels.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace dm::fuzz {
namespace {

LevelSnapshot demoLevel(const demo::DemoLevel& demo) {
    return {demo.level, demo.textureMap};
}

LevelSnapshot newLevel() {
    LevelSnapshot level;
    setUpNewLevel(level.levelBlock, level.textureMap, demo::emptyObjectArea());
    return level;
}

LevelSnapshot smallLevel() {
    fixtures::LevelBuilder builder;
    builder.fillTiles(2, 2, 12, 9, 1, 3);
    const ObjectIndex chest = builder.addObject(4, 4, 0x80);
    builder.addContent(chest, 0x90);
    builder.addContent(chest, 0x91);
    builder.addObject(4, 4, 0x40, ObjectKind::Mobile);
    builder.addObject(6, 5, 0x41, ObjectKind::Mobile);
    return {builder.level(), fixtures::textureMapInOrder()};
}

const std::vector<LevelSnapshot>& bases() {
    // Built once, on first use; the position in this list is the base number seeds store, so
    // reordering it changes what every existing seed means.
    static const std::vector<LevelSnapshot> levels{
        LevelSnapshot{},
        newLevel(),
        demoLevel(demo::showcaseLevel()),
        demoLevel(demo::cavernLevel()),
        demoLevel(demo::faultyLevel().demo),
        smallLevel(),
    };
    return levels;
}

// The bytes from `offset` to the end of the block it lies in: the level block, then the texture
// map.
std::span<std::uint8_t> patchedPart(LevelSnapshot& level, std::size_t offset) {
    if (offset < kLevelBlockSize)
        return std::span(level.levelBlock.bytes()).subspan(offset);
    return std::span(level.textureMap.bytes()).subspan(offset - kLevelBlockSize);
}

std::size_t blockEnd(std::size_t offset) {
    return offset < kLevelBlockSize ? kLevelBlockSize : kPatchedBytes;
}

std::uint8_t patchedByte(const LevelSnapshot& level, std::size_t offset) {
    return offset < kLevelBlockSize ? level.levelBlock.bytes()[offset]
                                    : level.textureMap.bytes()[offset - kLevelBlockSize];
}

constexpr std::size_t kMaxPatchLength = 255;
constexpr std::size_t kMaxPatches = 255;
// Unchanged bytes shorter than this between two changed ones go into one patch: a record's fields
// changed throughout the level take one patch per 255 bytes, not one per record.
constexpr std::size_t kJoinedGap = 32;

} // namespace

std::size_t baseLevelCount() {
    return bases().size();
}

const LevelSnapshot& baseLevel(std::size_t base) {
    // at() throws for a base past the list, whereas readFuzzedLevel reduces the chosen byte modulo
    // the count.
    return bases().at(base);
}

LevelSnapshot readFuzzedLevel(InputReader& input) {
    // A copy, so patches never alter the shared base.
    LevelSnapshot level = bases()[input.byte() % bases().size()];
    const int patches = input.byte();
    for (int patch = 0; patch < patches && !input.empty(); ++patch) {
        const std::span<std::uint8_t> target = patchedPart(level, input.word() % kPatchedBytes);
        const std::span<const std::uint8_t> bytes = input.bytes(input.byte());
        // The target span ends where its block ends, and bytes() returns fewer bytes when the
        // input runs short, so the copy is clipped to whichever is shorter.
        std::copy_n(bytes.begin(), std::min(bytes.size(), target.size()), target.begin());
    }
    return level;
}

std::vector<std::uint8_t> levelInput(std::size_t base, const LevelSnapshot& level) {
    const LevelSnapshot& from = baseLevel(base);
    std::vector<std::uint8_t> patches;
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < kPatchedBytes;) {
        if (patchedByte(from, offset) == patchedByte(level, offset)) {
            ++offset;
            continue;
        }
        // A patch is at most 255 bytes because its length is one byte, and it stays inside one
        // block because readFuzzedLevel would clip it there.
        const std::size_t last = std::min(blockEnd(offset), offset + kMaxPatchLength);
        std::size_t end = offset + 1;
        // Unchanged bytes are scanned up to kJoinedGap ahead, and a changed byte found in that gap
        // extends the patch past it. Example: changes only at offsets 100 and 120 give end 101;
        // gap 19 reaches 120, so end becomes 121; then 32 equal bytes stop the scan, giving one
        // 21-byte patch.
        for (std::size_t gap = 0; end + gap < last && gap < kJoinedGap;) {
            if (patchedByte(from, end + gap) != patchedByte(level, end + gap)) {
                end += gap + 1;
                gap = 0;
            } else {
                ++gap;
            }
        }
        patches.insert(patches.end(),
                       {static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(offset >> 8),
                        static_cast<std::uint8_t>(end - offset)});
        for (std::size_t at = offset; at < end; ++at)
            patches.push_back(patchedByte(level, at));
        ++count;
        offset = end;
    }
    // The patch count must fit the single count byte.
    if (count > kMaxPatches)
        throw std::length_error("a seed level differs from its base in too many places");
    std::vector<std::uint8_t> input{static_cast<std::uint8_t>(base),
                                    static_cast<std::uint8_t>(count)};
    input.insert(input.end(), patches.begin(), patches.end());
    return input;
}

} // namespace dm::fuzz
