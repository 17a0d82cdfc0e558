/*
 * Moves object records between the level's free lists and use, and links a newly taken record at
 * the head of a tile's chain or of an object's sub-chain. linkNewObject first splices the index in
 * through replaceChainHead, keeping the old head as its Next. A sibling then gets a floor height
 * and a cleared heading bit. A mobile last gets its start bytes, home tile and an ActiveMobiles
 * entry through startMobile, and returnFreeObject drops that entry once the free list has taken
 * the mobile back.
 */
#include "object_allocation.h"

#include <algorithm>
#include <array>

namespace dm {
namespace {

// Bytes 8 … 21 of a new mobile record.
constexpr std::array<std::uint8_t, 14> kNewMobileBytes{7, 0, 0, 0x18, 0, 0,    0x40,
                                                       0, 0, 0, 0,    0, 0x86, 0};
constexpr std::uint8_t kNewMobileLowItemId = 0x40;
constexpr BitField kHeadingLowBit{2, 2, 7, 1};

// The head of the chain that a new object joins, and its new head index written there.
ObjectIndex replaceChainHead(LevelBlock& level, const ObjectTree& tree, std::size_t position,
                             ObjectIndex index, Point tile) {
    // Position 0 is the tile's top-level chain, whose head sits in the tile word; at any other
    // position the new node is a first child, so the node just before it is its parent.
    if (position == 0) {
        const auto old =
            static_cast<ObjectIndex>(level.tile(tile.x, tile.y, TileWord::FirstObject));
        level.setTile(tile.x, tile.y, TileWord::FirstObject, index);
        return old;
    }
    const ObjectIndex parent = tree.objectAt(position - 1);
    const auto old = static_cast<ObjectIndex>(level.object(parent, ObjectRecord::QuantityOrLink));
    level.setObject(parent, ObjectRecord::QuantityOrLink, index);
    return old;
}

void startMobile(LevelBlock& level, ObjectIndex index, Point tile) {
    const std::span<std::uint8_t> record = level.objectRecord(index);
    record[0] = kNewMobileLowItemId;
    std::copy(kNewMobileBytes.begin(), kNewMobileBytes.end(), record.begin() + 8);
    setMobileHome(level, index, tile);
    std::fill(record.begin() + 24, record.end(), std::uint8_t{0});
    appendActiveMobile(level, index);
}

} // namespace

ObjectIndex takeFreeObject(LevelBlock& level, ObjectKind kind) {
    return popFreeObject(level, kind);
}

bool returnFreeObject(LevelBlock& level, ObjectIndex index) {
    // A full free list refuses before ActiveMobiles is touched, so a refusal changes nothing.
    if (!pushFreeObject(level, index))
        return false;
    if (isMobile(index))
        removeActiveMobile(level, index);
    return true;
}

void linkNewObject(LevelBlock& level, const ObjectTree& tree, std::size_t position,
                   ObjectIndex index, LinkMode mode, Point tile) {
    const ObjectIndex old = replaceChainHead(level, tree, position, index, tile);
    level.setObject(index, ObjectRecord::Next, old);
    if (mode == LinkMode::Sibling) {
        // Height is eight times the tile's floor height: FloorHeight 3 gives Height 24.
        level.setObject(index, ObjectRecord::Height,
                        8 * level.tile(tile.x, tile.y, TileWord::FloorHeight));
        level.setObject(index, kHeadingLowBit, 0);
    }
    if (isMobile(index))
        startMobile(level, index, tile);
}

void setMobileHome(LevelBlock& level, ObjectIndex index, Point tile) {
    level.setObject(index, ObjectRecord::NpcHomeY, static_cast<std::uint32_t>(tile.y));
    level.setObject(index, ObjectRecord::NpcHomeX, static_cast<std::uint32_t>(tile.x));
}

} // namespace dm
