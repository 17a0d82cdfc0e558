#include "support/object_reach.h"

#include <vector>

namespace dm::fuzz {
namespace {

// The fields read straight from the block: these walks run several times per input.
ObjectIndex nextOf(const LevelBlock& level, ObjectIndex index) {
    return static_cast<ObjectIndex>(
        readField(level.bytes(), objectOffset(index), ObjectRecord::Next));
}

ObjectIndex linkOf(const LevelBlock& level, ObjectIndex index) {
    return static_cast<ObjectIndex>(
        readField(level.bytes(), objectOffset(index), ObjectRecord::QuantityOrLink));
}

constexpr int kTileCount = kMapSize * kMapSize;

// Tile index y · 64 + x; its word lies at 4 times that (tileOffset).
ObjectIndex firstObjectOf(const LevelBlock& level, int tile) {
    return static_cast<ObjectIndex>(
        readField(level.bytes(), 4 * static_cast<std::size_t>(tile), TileWord::FirstObject));
}

} // namespace

ObjectSet reachedObjects(const LevelBlock& level) {
    ObjectSet reached;
    std::vector<ObjectIndex> links;
    links.reserve(kObjectCount);
    // Everything after an object already met was met with it.
    const auto walk = [&](ObjectIndex at) {
        for (; at != 0 && !reached[at]; at = nextOf(level, at)) {
            reached.set(at);
            if (level.hasSubChain(at))
                links.push_back(linkOf(level, at));
        }
    };
    for (int tile = 0; tile < kTileCount; ++tile)
        walk(firstObjectOf(level, tile));
    while (!links.empty()) {
        const ObjectIndex link = links.back();
        links.pop_back();
        walk(link);
    }
    return reached;
}

PerObject<int> firstTiles(const LevelBlock& level) {
    PerObject<int> tiles;
    tiles.fill(-1);
    for (int tile = 0; tile < kTileCount; ++tile) {
        ObjectIndex at = firstObjectOf(level, tile);
        for (; at != 0 && tiles[at] < 0; at = nextOf(level, at))
            tiles[at] = tile;
        // A walk that stopped at an object met before ends as the walk that met it did.
        if (at == 0 && tiles[0] < 0)
            tiles[0] = tile;
    }
    return tiles;
}

bool chainMeets(const LevelBlock& level, ObjectIndex first, ObjectIndex wanted) {
    ObjectSet met;
    for (ObjectIndex at = first; at != 0 && !met[at]; at = nextOf(level, at)) {
        if (at == wanted)
            return true;
        met.set(at);
    }
    return false;
}

} // namespace dm::fuzz
