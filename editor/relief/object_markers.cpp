/*
 * Makes a marker for each object on a tile, following the chain from FirstObject through Next;
 * position, kind and selection are worked out per object.
 */
#include "object_markers.h"

#include "dialogs/trap_kinds.h"

#include <bitset>

namespace dm {
namespace {

constexpr float kEighths = 8.0F;

} // namespace

Vec3 markerPosition(const LevelBlock& level, ObjectIndex object, Point tile,
                    float stepsPerTileEdge) {
    const auto field = [&](BitField f) { return static_cast<float>(level.object(object, f)); };
    // Example: PosX 3 on tile x 10 gives 10 + 3.5 / 8 = 10.4375; dividing Height by 8 and by the
    // steps per tile edge gives mesh units.
    return {static_cast<float>(tile.x) + (field(ObjectRecord::PosX) + 0.5F) / kEighths,
            static_cast<float>(tile.y) + (field(ObjectRecord::PosY) + 0.5F) / kEighths,
            field(ObjectRecord::Height) / kEighths / stepsPerTileEdge};
}

MarkerKind markerKind(const LevelBlock& level, ObjectIndex object) {
    // A mobile object is a creature whatever its item id; otherwise ids in the trap-kind range are
    // traps and the rest are items.
    if (isMobile(object))
        return MarkerKind::Creature;
    const std::uint32_t itemId = level.object(object, ObjectRecord::ItemId);
    const bool trap = itemId >= kFirstTrapId && itemId < kFirstTrapId + kTrapKindCount;
    return trap ? MarkerKind::Trap : MarkerKind::Item;
}

void addTileMarkers(const LevelBlock& level, Point tile, const ReliefOptions& options,
                    std::vector<ObjectMarker>& markers) {
    const auto first = static_cast<ObjectIndex>(level.tile(tile.x, tile.y, TileWord::FirstObject));
    // Index 0 means no objects, and nothing is appended.
    if (first == 0)
        return;
    std::bitset<kObjectCount> met;
    for (ObjectIndex object = first; object > 0 && !met[object];
         object = static_cast<ObjectIndex>(level.object(object, ObjectRecord::Next))) {
        met[object] = true;
        markers.push_back({object, markerPosition(level, object, tile, options.stepsPerTileEdge),
                           markerKind(level, object), object == options.selectedObject});
    }
}

} // namespace dm
