#include "support/object_reach.h"

#include "checks/free_objects.h"

#include <vector>

namespace dm::fuzz {
namespace {

ObjectIndex nextOf(const LevelBlock& level, ObjectIndex index) {
    return static_cast<ObjectIndex>(level.object(index, ObjectRecord::Next));
}

} // namespace

ObjectSet reachedObjects(const LevelBlock& level) {
    ObjectSet reached;
    std::vector<ObjectIndex> starts;
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x)
            starts.push_back(static_cast<ObjectIndex>(level.tile(x, y, TileWord::FirstObject)));
    while (!starts.empty()) {
        ObjectIndex at = starts.back();
        starts.pop_back();
        // Everything after an object already met was met with it.
        for (; at != 0 && !reached[at]; at = nextOf(level, at)) {
            reached.set(at);
            if (level.hasSubChain(at))
                starts.push_back(
                    static_cast<ObjectIndex>(level.object(at, ObjectRecord::QuantityOrLink)));
        }
    }
    return reached;
}

ObjectSet lostObjects(const LevelBlock& level) {
    ObjectSet lost = ~(reachedObjects(level) | freeObjects(level));
    lost.reset(0);
    return lost;
}

PerObject<int> firstTiles(const LevelBlock& level) {
    PerObject<int> tiles;
    tiles.fill(-1);
    for (int tile = 0; tile < kMapSize * kMapSize; ++tile) {
        auto at = static_cast<ObjectIndex>(
            level.tile(tile % kMapSize, tile / kMapSize, TileWord::FirstObject));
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
